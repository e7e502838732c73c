import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

TapArea { implicitWidth: 288; implicitHeight: 432 }

import QtQuick
import Taleon.Scene
import Taleon.Kit

Panel { Backdrop {} }

import QtQuick
import Taleon.Scene
import Taleon.Kit

GiftCell {}

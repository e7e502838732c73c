import QtQuick
import Taleon.Scene
import Taleon.Kit

// One tile of a picker; code puts the item's preview inside.
TapArea {
    // The preview's size, which code writes once it is there.
    property real tileWidth: 240
    property real tileHeight: 240

    implicitWidth: tileWidth
    implicitHeight: tileHeight
}

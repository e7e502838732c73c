import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The waiting ring. It turns only while it is visible.
Node {
    id: spinner

    property int size: 140
    property color color: Theme.gold

    implicitWidth: size
    implicitHeight: size
    Layout.alignment: Qt.AlignCenter

    Glyph {
        anchors.centerIn: parent
        glyph: "spinner"; size: spinner.size; color: spinner.color; weight: 1.4

        NumberAnimation on rotation { running: spinner.visible; from: 0; to: 360; duration: 1000; loops: Animation.Infinite }
    }
    Glyph { anchors.centerIn: parent; glyph: "sparkle"; filled: true; weight: 0; size: spinner.size * 0.4; color: spinner.color }
}

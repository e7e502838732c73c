import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The tick on something that has been done or taken.
Node {
    id: root

    property int size: 72

    implicitWidth: size
    implicitHeight: size
    Layout.alignment: Qt.AlignCenter

    Plate { tone: "mint"; radius: width / 2 }
    Glyph { anchors.centerIn: parent; glyph: "check"; size: root.size * 0.62; weight: 3; color: Theme.tones.mint.text }
}

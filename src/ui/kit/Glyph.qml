import QtQuick
import QtQuick.Layouts
import Taleon.Scene

// A one-colour icon of Glyphs.qml.
Node {
    id: root

    property string glyph
    property color color: Theme.text
    property int size: Theme.icon
    property bool filled: false
    property real weight: 1.9

    implicitWidth: size
    implicitHeight: size
    Layout.alignment: Qt.AlignCenter

    Image {
        anchors.fill: parent
        source: Glyphs.source(root.glyph, root.color, root.filled, root.weight)
        sourceSize: Qt.size(root.size, root.size)
        fillMode: Image.PreserveAspectFit
    }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A one-colour icon of Glyphs.qml.
Picture {
    property string glyph
    property int size: Theme.icon
    property bool filled: false
    property real weight: 1.9

    source: Glyphs.source(glyph, size, filled, weight)
    color: Theme.text
    fillMode: Image.PreserveAspectFit
    implicitWidth: size
    implicitHeight: size
    Layout.alignment: Qt.AlignCenter
}

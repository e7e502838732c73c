import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A small square button of the chapter editor's toolbar: a glyph, or with `iconic` the picture "Icon" that the toolbar
// loads for its state.
TapArea {
    id: root

    property string glyph
    property bool iconic: false
    property color color: Theme.gold
    // The hint shown below the button while the pointer is over it; none when empty.
    property string hint

    implicitWidth: 96
    implicitHeight: 96
    // Where the toolbar's row is short, as beside a translation's extra button in a small window, the buttons give up
    // some of their width alike rather than run past the toolbar's end; they never grow past their own.
    Layout.fillWidth: true
    Layout.minimumWidth: 72
    Layout.maximumWidth: root.implicitWidth
    Layout.alignment: Qt.AlignVCenter

    Plate { tone: "clear"; radius: Theme.radiusSmall; edgeWidth: 0; topColor: root.hovered ? Theme.alpha(Theme.raised, 0.8) : "transparent"; bottomColor: topColor }
    Glyph { anchors.centerIn: parent; glyph: root.glyph; color: root.color; size: 56; weight: 2; visible: !root.iconic }
    Picture { name: "Icon"; anchors.centerIn: parent; width: 60; height: 60; fillMode: Image.PreserveAspectFit; visible: root.iconic }
    Attach { type: "ToolHint"; property string text: root.hint }
}

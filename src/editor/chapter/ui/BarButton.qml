import QtQuick
import QtQuick.Layouts
import Taleon.Kit

// A small square button of the chapter editor's toolbar. A switch shows `glyph` while on and `offGlyph` while off,
// in its children "OnIcon" and "OffIcon".
TapArea {
    id: root

    property string glyph
    property string offGlyph
    property color color: Theme.gold

    implicitWidth: 96
    implicitHeight: 96
    Layout.alignment: Qt.AlignVCenter

    Plate { tone: "clear"; radius: Theme.radiusSmall; edgeWidth: 0; topColor: root.hovered ? Theme.alpha(Theme.raised, 0.8) : "transparent"; bottomColor: topColor }
    Glyph { name: "OnIcon"; anchors.centerIn: parent; glyph: root.glyph; color: root.color; size: 56; weight: 2 }
    Glyph { name: "OffIcon"; anchors.centerIn: parent; glyph: root.offGlyph !== "" ? root.offGlyph : root.glyph; color: Theme.textMuted; size: 56; weight: 2; active: root.offGlyph !== ""; visible: root.offGlyph !== "" }
}

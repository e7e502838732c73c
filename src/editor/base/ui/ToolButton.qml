import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A button of the top panel: a glyph over a short caption.
TapArea {
    id: root

    property string glyph
    property alias text: caption.text
    property color color: Theme.textMuted

    implicitWidth: Math.max(210, caption.implicitWidth + Theme.gap)
    implicitHeight: 150
    drawsOwnRing: true

    Plate { tone: "clear"; radius: Theme.radiusSmall; edgeWidth: 0; topColor: root.hovered ? Theme.alpha(Theme.raised, 0.8) : "transparent"; bottomColor: topColor }
    // Inside its edges: the bar has no room above its upper row.
    FocusRing { visible: root.keyFocus; spread: 0; radius: Theme.radiusSmall }
    Glyph { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 18 } glyph: root.glyph; color: Theme.gold; size: 58; weight: 2 }
    Caption {
        id: caption

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
        color: Theme.text
        wrapMode: Text.NoWrap
    }
}

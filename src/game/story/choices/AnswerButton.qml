import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// One answer: its text, between a glyph and whatever is declared inside. A locked one stays
// solid and turns pale, since it lies over the art.
Button {
    id: root

    default property alias marks: marks.data
    property string glyph: "sparkle"
    property color glyphColor: Theme.goldLight
    property alias labelName: caption.name
    property string tone: "ink"
    property color edgeColor: tone === "ink" ? Theme.alpha(Theme.gold, 0.75) : Theme.tones[tone].edge
    readonly property color textColor: Theme.tones[tone].text
    // The keyboard's ring, where keys choose the answer: the editor's play of a chapter.
    property bool keyFocus: false

    implicitWidth: 400
    implicitHeight: Math.max(Theme.touch + 4, caption.implicitHeight + 44)
    Layout.fillWidth: true

    Item {
        anchors.fill: parent
        scale: root.pressed && root.interactable ? Theme.pressedScale : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick } }

        Plate { visible: root.interactable; tone: root.tone; radius: 40; edgeColor: root.hovered ? Theme.goldLight : root.edgeColor }
        Plate { visible: !root.interactable; radius: 40; topColor: Qt.lighter(Theme.textMuted, 1.1); bottomColor: topColor; edgeWidth: 0; opacity: 0.92 }
        RowLayout {
            anchors { fill: parent; leftMargin: 36; rightMargin: 32 }
            spacing: 22

            Glyph {
                glyph: root.interactable ? root.glyph : "lock"
                color: root.interactable ? root.glyphColor : caption.color
                filled: glyph === "sparkle"
                weight: filled ? 0 : 2.4
                size: 40
            }
            Body { id: caption; name: "Text"; centered: false; color: root.textColor; font.pixelSize: Theme.fontButton; font.weight: Font.Medium; lineHeight: 1 }
            RowLayout { id: marks; spacing: 12; Layout.fillWidth: false }
        }
    }
    FocusRing { visible: root.keyFocus; radius: 40 + spread; thickness: 14 }
    Attach { type: "TapAudioComponent" }
}

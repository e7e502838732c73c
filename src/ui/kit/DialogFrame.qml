import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The usual dialog: a gold-edged plate with a title, and a column of whatever is declared inside.
DialogRoot {
    id: root

    default property alias rows: column.contents
    property alias title: heading.text
    property alias titleName: heading.name
    // Without a name there is no close button.
    property alias closeName: close.name
    // One of these two crowns the frame.
    property string emblem
    property string glyph
    property color accent: Theme.gold
    property real frameWidth: Theme.dialogWidth
    property alias spacing: column.spacing
    readonly property alias frame: frame
    readonly property bool crowned: emblem !== "" || glyph !== ""

    stageContents: Node {
        id: frame

        readonly property real headroom: root.crowned ? 120 : close.name !== "" && heading.text === "" ? 110 : Theme.gapLarge

        anchors.centerIn: parent
        width: root.frameWidth
        height: headroom + column.implicitHeight + Theme.gapLarge
        // A long translation shrinks the dialog instead of pushing its buttons off the screen.
        scale: Math.min(1, Math.max(0.5, (root.height - (root.crowned ? 220 : 60)) / height))
        blocksInput: true

        Plate { radius: Theme.radiusLarge; topColor: Theme.raised; bottomColor: Theme.ink; edgeColor: root.accent }
        Plate { anchors.margins: 14; radius: Theme.radiusLarge - 14; tone: "clear"; edgeWidth: 2; edgeColor: Theme.alpha(root.accent, 0.22) }
        Item {
            visible: root.crowned
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            width: 184
            height: width

            Glow { anchors.centerIn: parent; width: 420; color: root.accent; strength: 0.35 }
            Plate { radius: width / 2; topColor: Theme.raised; bottomColor: Theme.night; edgeColor: root.accent }
            Emblem { anchors.centerIn: parent; visible: root.emblem !== ""; emblem: root.emblem; size: 124 }
            Glyph { anchors.centerIn: parent; glyph: root.glyph; size: 96; weight: 1.5; color: root.accent }
        }
        VBox {
            id: column

            x: Theme.gapLarge
            y: frame.headroom
            width: frame.width - 2 * x

            ColumnLayout {
                visible: heading.text !== "" && heading.active
                spacing: Theme.gapSmall

                Title {
                    id: heading

                    Layout.leftMargin: close.name !== "" && !root.crowned ? 64 : 0
                    Layout.rightMargin: Layout.leftMargin
                }
                Ornament { color: root.accent }
            }
        }
        IconButton {
            id: close

            anchors { top: parent.top; right: parent.right; margins: 16 }
            visible: name !== ""
            glyph: "close"; tone: "clear"; size: 96
        }
    }
}

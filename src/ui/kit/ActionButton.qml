import QtQuick
import QtQuick.Layouts
import Taleon.Kit

// The button with a caption. What is declared inside, such as a PriceTag, follows the caption.
TapArea {
    id: root

    default property alias extras: row.data
    property string tone: "gold"
    property alias text: caption.text
    property alias labelName: caption.name
    property string glyph
    property string emblem
    // Lower, and only as wide as its content. It still takes touches over the full height.
    property bool compact: false
    // Its request is on its way: the glyph turns into a turning ring, and the plate stays lit as the form waits.
    property bool busy: false
    // Not interactable, it turns plain and its caption stays readable, so that it says what it would do.
    readonly property string shownTone: interactable ? tone : "ink"
    readonly property color textColor: interactable ? Theme.tones[tone].text : Theme.textMuted
    readonly property bool isLight: textColor.hslLightness < 0.5
    readonly property real inset: compact ? 36 : 44
    // Under the pointer: a lighter plate with a bright edge.
    readonly property bool lit: hovered && interactable

    implicitWidth: Math.max(compact ? 180 : 400, row.implicitWidth + 2 * inset)
    implicitHeight: compact ? Theme.touch : Theme.buttonHeight
    Layout.fillWidth: !compact
    Layout.preferredWidth: compact ? implicitWidth : 400
    Layout.alignment: Qt.AlignCenter
    fadedOpacity: 0.75
    drawsOwnRing: true

    faceContents: [
        FocusRing {
            visible: root.keyFocus
            anchors { topMargin: (root.compact ? 14 : 0) - spread; bottomMargin: anchors.topMargin }
        },
        Plate {
            tone: root.shownTone
            topColor: root.lit ? Qt.lighter(Theme.tones[root.shownTone].top, 1.12) : Theme.tones[root.shownTone].top
            edgeColor: root.lit ? (root.tone === "gold" ? "#FFFFFF" : Theme.gold) : Theme.tones[root.shownTone].edge
            radius: height / 2
            anchors { topMargin: root.compact ? 14 : 0; bottomMargin: anchors.topMargin }
        },
        RowLayout {
            id: row

            anchors.centerIn: parent
            width: Math.min(implicitWidth, root.width - 2 * root.inset)
            spacing: Theme.gapSmall

            Glyph {
                id: glyphMark

                visible: root.glyph !== "" || root.busy
                glyph: root.busy ? "spinner" : root.glyph
                color: root.textColor; size: root.compact ? 44 : 54; weight: 2.2

                RotationAnimation on rotation {
                    running: root.busy && root.visible
                    from: 0; to: 360; duration: 1000; loops: Animation.Infinite
                    onStopped: glyphMark.rotation = 0
                }
            }
            Emblem { visible: root.emblem !== ""; emblem: root.emblem; size: root.compact ? 56 : 72 }
            Strong {
                id: caption

                color: root.textColor
                font.pixelSize: root.compact ? Theme.fontSmall + 2 : Theme.fontButton
                Layout.rightMargin: text === "" ? -row.spacing : 0
            }
        }
    ]
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The benefits come in one after another. The length of "anPlaying" is the length of the ad.
Panel {
    id: root

    // Seconds into the ad.
    property real time: 0

    component Benefit: Card {
        id: card

        required property real at
        required property real time
        property alias emblem: icon.emblem
        property alias headName: head.name
        property alias head: head.text
        property alias noteName: note.name
        property alias note: note.text
        readonly property real shown: Math.min(1, Math.max(0, (time - at) * 2))

        opacity: shown
        shiftX: 160 * Math.pow(1 - shown, 3)

        HBox {
            Emblem { id: icon; size: 128 }
            VBox {
                spacing: 0

                Body { id: head; centered: false; color: Theme.goldLight; font { pixelSize: Theme.fontHeading - 8; weight: Font.Bold } }
                Body { id: note; centered: false; font.pixelSize: Theme.fontSmall + 2 }
            }
        }
    }

    Node { name: "VipOfferButton"; anchors.fill: parent; blocksInput: true }
    VBox {
        anchors { centerIn: parent; verticalCenterOffset: 20 }
        width: Theme.dialogWidth
        spacing: 24

        Item {
            Layout.fillWidth: true
            implicitHeight: 340

            Rays { anchors.centerIn: parent; width: 700; color: Theme.gold }
            Glow { anchors.centerIn: parent; width: 640; color: Theme.gold }
            Emblem { anchors.centerIn: parent; emblem: "crown"; size: 320; scale: Math.min(1, 0.6 + root.time) }
        }
        Title { text: "#adDummyTitle" }
        Ornament { Layout.bottomMargin: Theme.gapSmall }
        Benefit { at: 0.5; time: root.time; emblem: "diamond"; headName: "DiamondsText"; noteName: "DiamondsEveryDayText" }
        Benefit { at: 2; time: root.time; emblem: "gift"; headName: "Diamonds360Text"; noteName: "DaysText" }
        Benefit { at: 3.5; time: root.time; emblem: "key"; headName: "KeysText"; note: "#adDummyKeysHint" }
        VBox {
            opacity: Math.min(1, Math.max(0, (root.time - 5) * 2))
            spacing: Theme.gap

            Body { name: "CurrencyPerDayText"; font.pixelSize: Theme.fontHeading - 8; Layout.topMargin: Theme.gapSmall }
            ActionButton { name: "DetailsButton"; text: "#adDummyDetails" }
        }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width * root.time / playing.duration; height: 12; color: Theme.gold }

    Animator {
        AnimatorState {
            id: playing

            name: "anPlaying"; duration: 12; next: "anClosed"
            Track { target: root; property: "time"; from: 0; to: playing.duration; easing: Easing.Linear }
        }
        AnimatorState { name: "anClosed"; duration: 0.1 }
    }
}

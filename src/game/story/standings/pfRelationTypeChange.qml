import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Panel {
    id: root

    property real shown
    // 0 to 1, as the old mark turns into the new one.
    property real turned

    Scrim { opacity: 0.8 * root.shown }
    Item {
        anchors.fill: parent
        opacity: root.shown

        Glow { anchors.centerIn: mark; width: 900; color: Theme.rose; strength: 0.25 + 0.3 * root.turned }
        Item {
            id: mark

            anchors { centerIn: parent; verticalCenterOffset: -120 }
            width: 340
            height: width

            Picture { name: "CurrentTypeImage"; anchors.fill: parent; fillMode: Image.PreserveAspectFit; scale: Math.max(0, 1 - 2 * root.turned) }
            Picture { name: "NextTypeImage"; anchors.fill: parent; fillMode: Image.PreserveAspectFit; scale: Math.max(0, 2 * root.turned - 1) }
        }
        VBox {
            anchors { top: mark.bottom; topMargin: Theme.gapLarge; horizontalCenter: parent.horizontalCenter }
            width: Theme.dialogWidth
            spacing: Theme.gapSmall

            Title { name: "Name" }
            Ornament {}
            Body { text: "#relationTypeChanged" }
        }
    }
    Animator {
        AnimatorState {
            name: "anOpened"; duration: 2.6
            Track { target: root; property: "shown"; keys: [[0, 0], [0.12, 1], [0.88, 1], [1, 0]] }
            Track { target: root; property: "turned"; from: 0; to: 1; start: 0.28; end: 0.52; easing: Easing.InOutBack }
        }
    }
}

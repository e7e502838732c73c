import QtQuick
import Taleon.Scene
import Taleon.Kit

// The reveal of a branch: its cards appear, `lean` goes to -1 (left) or 1 (right), and everything fades.
Panel {
    id: root

    default property alias cards: stage.data
    required property string leftTrigger
    required property string rightTrigger
    required property string leftEnd
    required property string rightEnd
    property real shown
    property real decided
    readonly property real lean: animator.current === "right" ? decided : -decided

    component Reveal: AnimatorState {
        id: reveal

        required property Item panel

        duration: 3
        Track { target: reveal.panel; property: "shown"; keys: [[0, 0], [0.15, 1], [0.88, 1], [1, 0]] }
        Track { target: reveal.panel; property: "decided"; from: 0; to: 1; start: 0.33; end: 0.55; easing: Easing.InOutCubic }
    }

    Scrim { opacity: 0.85 * root.shown }
    Item {
        id: stage

        anchors.fill: parent
        opacity: root.shown
    }
    VBox {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.verticalCenter; bottomMargin: 470 }
        width: Theme.dialogWidth
        spacing: Theme.gapSmall
        opacity: root.shown

        Title { text: "#branchTitle" }
        Ornament {}
    }
    Animator {
        id: animator

        AnimatorState { name: "waiting" }
        Reveal { name: "left"; panel: root; trigger: root.leftTrigger; next: root.leftEnd }
        Reveal { name: "right"; panel: root; trigger: root.rightTrigger; next: root.rightEnd }
        AnimatorState { name: root.leftEnd }
        AnimatorState { name: root.rightEnd }
    }
}

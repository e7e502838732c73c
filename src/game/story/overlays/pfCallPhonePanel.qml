import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit
import "../scene"

Panel {
    id: root

    property bool hasCard: true
    // Each runs from 0 to 1.
    property real card
    property real split
    property real ring

    component Half: Item {
        width: parent.width / 2
        height: parent.height
        clip: true

        Rectangle { anchors.fill: parent; color: Theme.ink }
    }

    Half {
        x: width * (root.split - 1)
        visible: root.split > 0

        Panel { name: "LeftBackground" }
        Node { name: "LeftActor"; sizeDelta: Qt.point(1024, 2048) }
    }
    Half {
        x: width * (2 - root.split)
        visible: root.split > 0

        Panel { name: "RightBackground" }
        Node { name: "RightActor"; sizeDelta: Qt.point(1024, 2048) }
    }
    Rectangle { x: (root.width - width) / 2; width: 8; height: root.height; color: Theme.goldLight; opacity: root.split }
    Item {
        anchors.fill: parent
        opacity: root.card
        visible: root.hasCard && opacity > 0

        Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.night, 0.92) }
        Glow { anchors.centerIn: caller; width: 900; scale: 0.85 + 0.15 * Math.sin(root.ring * 6 * Math.PI); color: Theme.mint; strength: 0.4 }
        Avatar { id: caller; anchors { centerIn: parent; verticalCenterOffset: -200 } size: 400; pictureName: "AvatarPanel"; ringColor: Theme.mint }
        VBox {
            anchors { top: caller.bottom; topMargin: 90; horizontalCenter: parent.horizontalCenter }
            width: Theme.dialogWidth
            spacing: Theme.gapSmall

            Caption { name: "TitleText"; centered: true }
            Title { name: "GoalActorName" }
            Body { name: "ActionText" }
            Glyph { Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 60; glyph: "phone"; size: 110; color: Theme.mint }
        }
    }
    Node { name: "BubbleContainer"; anchoredPosition: Qt.point(0, 300) }
    Animator {
        AnimatorState { name: "idle" }
        AnimatorState {
            name: "anOpen"; trigger: "Open"; duration: 3.45
            Track { target: root; property: "card"; keys: [[0, 0], [0.1, 1], [0.8, 1], [0.95, 0]] }
            Track { target: root; property: "ring"; from: 0; to: 1; easing: Easing.Linear }
            Track { target: root; property: "split"; from: 0; to: 1; start: 0.75; end: 0.95 }
        }
        AnimatorState { name: "anShow"; trigger: "Show"; duration: 0.45; Track { target: root; property: "split"; from: 0; to: 1 } }
        AnimatorState { name: "anHide"; trigger: "Hide"; duration: 0.45; Track { target: root; property: "split"; from: 1; to: 0; easing: Easing.InCubic } }
        AnimatorState { name: "anClosed"; trigger: "Close"; duration: 0.6; Track { target: root; property: "opacity"; from: 1; to: 0; easing: Easing.InCubic } }
    }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Panel {
    id: root

    // Each runs from 0 to 1: the book's cover takes over from our picture, and the logo leaves.
    property real swapped: 0
    property real closed: 0

    blocksInput: true

    Picture { anchors.fill: parent; visible: root.swapped < 1; source: "txWelcomeSky"; fillMode: Image.PreserveAspectCrop }
    Picture { name: "CoverImage"; anchors.fill: parent; opacity: root.swapped; fillMode: Image.PreserveAspectCrop }
    Shade { anchors { left: parent.left; right: parent.right; bottom: floor.top } height: 440; bottomOpacity: floor.opacity }
    Rectangle { id: floor; anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 380; color: Theme.night; opacity: 0.9 }
    Item {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 270 }
        width: 900
        height: logo.implicitHeight
        opacity: 1 - root.closed

        VBox {
            id: logo
            name: "LogoGroup"; width: parent.width; spacing: 0; opacity: 0

            Picture { name: "LogoImage"; source: "txLogo"; fillMode: Image.PreserveAspectFit; Layout.fillWidth: true; Layout.preferredHeight: 270 }
            Heading { text: "#welcomeTagline"; centered: true; font.italic: true; font.pixelSize: 54 }
        }
    }
    Attach { type: "FullAreaResizerComponent" }
    Animator {
        AnimatorState { name: "idle" }
        AnimatorState {
            name: "swap"; trigger: "swap"; duration: 0.6; from: ["idle"]
            Track { target: root; property: "swapped"; from: 0; to: 1; easing: Easing.InOutSine }
        }
        AnimatorState {
            name: "close"; trigger: "close"; duration: Theme.slow / 1000
            Track { target: root; property: "closed"; from: 0; to: 1 }
            Track { target: root; property: "swapped"; to: 1 }
        }
    }
}

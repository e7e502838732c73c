import QtQuick
import Taleon.Scene
import Taleon.Kit

Panel {
    id: root

    component Veil: Panel {
        Rectangle { anchors.centerIn: parent; width: 10000; height: width; color: Theme.night }
    }

    Veil { name: "StartedFog"; opacity: 0 }
    Node { name: "ChoiceContainer"; anchoredPosition: Qt.point(0, 110); opacity: 0 }
    Veil { name: "FogSelected"; opacity: 0.68; active: false }
    Node { name: "SelectContainer" }
    Node {
        name: "SelectText"
        anchorMin: Qt.point(0.5, 0); anchorMax: Qt.point(0.5, 0); pivot: Qt.point(0.5, 0)
        sizeDelta: Qt.point(960, 300); anchoredPosition: Qt.point(0, -700)

        VBox {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 70 }
            spacing: Theme.gapSmall

            Title { name: "QuestionText"; font.pixelSize: Theme.fontHeading + 6 }
            Ornament {}
        }
    }
    Node {
        name: "ConfirmContainer"
        anchorMin: Qt.point(0.5, 0); anchorMax: Qt.point(0.5, 0); pivot: Qt.point(0.5, 0)
        sizeDelta: Qt.point(760, Theme.buttonHeight); anchoredPosition: Qt.point(0, -400)

        AnswerBar { name: "AnswerBar"; anchors.fill: parent }
    }
    Node {
        name: "DiamondsContainer"
        anchorMin: Qt.point(0, 1); anchorMax: Qt.point(1, 1); pivot: Qt.point(0.5, 0)
        sizeDelta: Qt.point(0, 55); anchoredPosition: Qt.point(0, 250)
    }
}

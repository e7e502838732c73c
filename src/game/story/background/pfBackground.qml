import QtQuick
import Taleon.Scene
import Taleon.Kit

Panel {
    clip: true

    Rectangle { anchors.fill: parent; color: Theme.night }
    Node { name: "WaitingRoom"; opacity: 0 }
    Node { name: "BackContainer"; sizeDelta: Qt.point(0, 0) }
    Panel {
        name: "Curtain"

        Rectangle { anchors.fill: parent; color: Theme.night }
    }
    Body {
        name: "TodoText"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: 2 * Theme.topBarHeight }
        color: Theme.goldLight
        style: Text.Outline
        styleColor: Theme.night
    }
}

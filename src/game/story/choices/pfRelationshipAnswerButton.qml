import QtQuick
import Taleon.Scene
import Taleon.Kit

AnswerButton {
    id: answer

    Item {
        implicitWidth: 100
        implicitHeight: 100

        Plate { radius: 12; topColor: Theme.outline; bottomColor: Theme.ink; edgeWidth: 0 }
        Node { name: "AvatarContainer"; x: 4; y: 4; width: 92; height: 92; clip: true }
        Plate { radius: 12; tone: "clear"; edgeWidth: 4; edgeColor: answer.interactable ? Theme.gold : Theme.textMuted }
    }
    Emblem { name: "SmileContainer"; size: 64 }
}

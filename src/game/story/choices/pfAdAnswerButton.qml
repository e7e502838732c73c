import QtQuick
import Taleon.Scene
import Taleon.Kit

AnswerButton {
    edgeColor: Theme.mint

    Emblem { emblem: "video"; size: 76 }
}

import QtQuick
import Taleon.Scene
import Taleon.Kit
import ".."

PassReward {
    pass: "#choicePass"
    emblem: "pass"
    titleName: "ChoicePassTitle"
    tagName: "СPTitle"
    descriptionName: "ChoicePassDescription"
}

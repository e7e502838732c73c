import QtQuick
import Taleon.Scene
import Taleon.Kit
import ".."

PassReward {
    pass: "#dailyPass"
    emblem: "dailyPass"
    titleName: "DailyPassTitle"
    tagName: "DPTitle"
    descriptionName: "DailyPassDescription"
}

import QtQuick
import Taleon.Scene
import Taleon.Kit

RewardFrame {
    title: "#dailyAdOfferTitle"; emblem: "gift"

    Strong { name: "AdRewardValue"; color: Theme.goldLight; font.pixelSize: Theme.fontDisplay }
    ActionButton { name: "pfAdRewardButton"; text: "#dailyAdOfferWatch"; tone: "mint"; emblem: "video" }
    ActionButton { name: "pfTakeAwayRewardButton"; labelName: "TakeButtonText"; text: "#close"; tone: "clear" }
}

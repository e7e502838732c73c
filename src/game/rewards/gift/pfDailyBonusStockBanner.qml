import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

GiftBanner {
    picture: "txDailyGiftStock"; title: "#dailyRewardTitle"; text: "#dailyGiftStockText"; action: "#take"; actionName: "ButtonText"

    Chip { name: "Countdown"; labelName: "TimerText"; tone: "glass"; glyph: "clock"; fontSize: Theme.fontSmall; Layout.alignment: Qt.AlignLeft }
}

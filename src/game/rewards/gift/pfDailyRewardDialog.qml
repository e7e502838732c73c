import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    title: "#dailyRewardTitle"; titleName: "MainTitle"; emblem: "gift"; frameWidth: 1000; spacing: 26

    component Place: Node {
        implicitWidth: 200
        implicitHeight: 236
        Layout.fillWidth: true
    }

    component VipBox: HBox {
        id: box

        property string info

        active: false
        padding: 20
        spacing: 20
        data: Plate { z: -1; topColor: Theme.alpha(Theme.rose, 0.45); bottomColor: Theme.alpha(Theme.roseDark, 0.3); edgeColor: Theme.rose }

        Emblem { emblem: "crown"; size: 100 }
        VBox {
            spacing: 4

            Body { text: "#vipState"; centered: false; color: Theme.goldLight; font.weight: Font.Bold }
            Caption { text: box.info; centered: false; color: Theme.text; font.pixelSize: Theme.fontTiny + 2 }
        }
    }

    TileGrid {
        name: "Week"
        columns: 4; columnSpacing: 18; rowSpacing: 18; fillsWidth: true
        Layout.fillWidth: true

        Place { name: "DailyRewardContainer1" }
        Place { name: "DailyRewardContainer2" }
        Place { name: "DailyRewardContainer3" }
        Place { name: "DailyRewardContainer4" }
        Place { name: "DailyRewardContainer5" }
        Place { name: "DailyRewardContainer6" }
        Place { name: "DailyRewardContainer7"; implicitWidth: 418; Layout.columnSpan: 2 }
    }
    HBox {
        Heading { name: "MonthlyRewardText"; font.pixelSize: 50 }
        Strong { name: "ProgressValue"; color: Theme.goldLight; font.pixelSize: Theme.fontSmall + 2 }
    }
    ProgressBar { name: "ProgressBarImg"; Layout.topMargin: -12 }
    HBox { name: "MonthlyReward"; spacing: 18; Layout.minimumHeight: 190 }
    VipBox { name: "VipActiveInfo"; info: "#vipActiveStatus"; DoneMark {} }
    VipBox {
        name: "VipNotActiveInfo"; info: "#vipTwiceDailyRewardDescription"

        ActionButton { name: "BuyVipButton"; text: "#buy"; tone: "rose"; compact: true }
    }
    ActionButton { name: "RewardButton"; text: "#take" }
    ActionButton { name: "RewardVipButton"; active: false; text: "#take"; tone: "rose"; emblem: "crown" }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    component Benefit: HBox {
        property alias emblem: icon.emblem

        spacing: 24

        Emblem { id: icon; size: 76 }
    }
    component Note: Body {
        centered: false
        font.pixelSize: Theme.fontSmall + 2
    }

    titleName: "Title"
    title: "#vipState"
    emblem: "crown"
    closeName: "CloseButton"

    Card {
        highlighted: true
        plate.topColor: Qt.darker(Theme.violet, 1.25)

        HBox {
            spacing: Theme.gapSmall

            Picture { source: "txDmdShop5"; fillMode: Image.PreserveAspectFit; implicitWidth: 320; implicitHeight: 270 }
            VBox {
                spacing: 6

                Note { name: "TotalRewardValue"; color: Theme.goldLight; font { pixelSize: Theme.fontDisplay - 8; weight: Font.Bold } lineHeight: 0.9 }
                Note { name: "TotalRewardText"; text: "#vipDuration"; font.pixelSize: Theme.fontTiny + 2 }
                Note { name: "NowRewardText"; color: Theme.sky; Layout.topMargin: 10 }
                Note { name: "DailyRewardText"; color: Theme.sky }
            }
        }
    }
    Benefit {
        emblem: "key"

        Strong { name: "KeysBoostValue"; color: Theme.goldLight; font.pixelSize: Theme.fontHeading - 8 }
        Note { name: "KeysBoostText"; text: "#vipFreeKeyLimit" }
    }
    Benefit { emblem: "gift"; Note { name: "DailyRewardBoostText"; text: "#vipDailyRewardBoostText" } }
    Benefit { emblem: "coin"; Note { name: "ExtraCoinsConditionText"; text: "#extraCoinsConditionText" } }
    Divider {}
    VBox {
        name: "BuyContainer"

        HBox {
            centered: true
            spacing: 24

            Strong { name: "OldPrice"; color: Theme.textMuted; font.strikeout: true; opacity: text === price.text ? 0 : 1 }
            Strong { id: price; name: "NewPrice"; color: Theme.goldLight; font { pixelSize: Theme.fontHeading; weight: Font.Bold } }
        }
        ActionButton { name: "BuyButton"; labelName: "ActivateText"; text: "#activateTitle" }
    }
    VBox {
        name: "CollectRewardContainer"
        active: false

        Body { name: "CollectRewardText"; text: "#vipCollectRewardText" }
        ActionButton { name: "CollectRewardButton"; labelName: "TakeVipRewardText"; text: "#vipTakeRewardText"; tone: "mint"; PriceTag { labelName: "CollectRewardValue" } }
    }
    VBox {
        name: "TimerContainer"
        active: false
        spacing: Theme.gapSmall

        Body { name: "TimerText"; text: "#vipTimerDescription" }
        Chip { labelName: "Timer"; glyph: "clock"; fontSize: Theme.fontHeading - 8 }
    }
    Caption { name: "BottomText"; text: "#noAutoVipRenewed"; centered: true; font.pixelSize: Theme.fontTiny }
}

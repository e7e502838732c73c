import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit
import "../usermanagement"

// New promo codes, or one code's changes: what they grant, by kind, then the limit, the last day and how many.
DialogFrame {
    title: "#promoCreate"
    titleName: "TitleText"
    glyph: "gift"
    closeName: "CloseButton"
    submitName: "SaveButton"
    keyControls: "PromoTypeDropdown pfDiamondsInputValue pfKeysInputValue pfCoinsInputValue pfVipInputValue DPBookIdInputValue DPShelfLifeInputValue CPTypeDropdown CPBookIdInputValue pfLimitInputValue pfCountInputValue pfDateInput YourPromocodeToggle pfYourPromocodeInput SaveButton"
    frameWidth: 1500

    Caption { text: "#promoType"; centered: false }
    Select { name: "PromoTypeDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
    ColumnNode {
        name: "CurrencyContainer"
        Layout.fillWidth: true

        RowLayout {
            spacing: Theme.gap
            Layout.fillWidth: true
            ColumnLayout { Layout.fillWidth: true; Caption { text: "#rewardDiamonds"; centered: false } AdminNumber { name: "pfDiamondsInput"; maxValue: 100000 } }
            ColumnLayout { Layout.fillWidth: true; Caption { text: "#rewardKeys"; centered: false } AdminNumber { name: "pfKeysInput"; maxValue: 100000 } }
        }
        RowLayout {
            spacing: Theme.gap
            Layout.fillWidth: true
            ColumnLayout { Layout.fillWidth: true; Caption { text: "#rewardCoins"; centered: false } AdminNumber { name: "pfCoinsInput"; maxValue: 1000000 } }
            ColumnLayout { Layout.fillWidth: true; Caption { text: "#promoVipDays"; centered: false } AdminNumber { name: "pfVipInput"; maxValue: 3650 } }
        }
    }
    ColumnNode {
        name: "DailyPassContainer"
        Layout.fillWidth: true

        Caption { text: "#rewardBookId"; centered: false }
        AdminNumber { name: "DPBookIdInput"; maxValue: 1000000 }
        Caption { text: "#rewardShelfLife"; centered: false }
        AdminNumber { name: "DPShelfLifeInput"; startValue: 24; minValue: 1; maxValue: 8760 }
    }
    ColumnNode {
        name: "ChoicePassContainer"
        Layout.fillWidth: true

        Caption { text: "#rewardChoicePassType"; centered: false }
        Select { name: "CPTypeDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
        ColumnNode {
            name: "CPBookIdContainer"
            Layout.fillWidth: true

            Caption { text: "#rewardBookId"; centered: false }
            AdminNumber { name: "CPBookIdInput"; maxValue: 1000000 }
        }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true
        ColumnLayout { Layout.fillWidth: true; Caption { text: "#promoLimit"; centered: false } AdminNumber { name: "pfLimitInput"; startValue: 1; minValue: 0; maxValue: 1000000 } }
        ColumnLayout { Layout.fillWidth: true; Caption { text: "#promoCountField"; centered: false } AdminNumber { name: "pfCountInput"; startValue: 1; minValue: 0; maxValue: 99 } }
    }
    Caption { text: "#promoFinishDay"; centered: false }
    TextField { name: "pfDateInput"; placeholder: "#promoDatePlaceholder" }
    CheckBox { name: "YourPromocodeToggle"; text: "#promoOwnCode" }
    TextField { name: "pfYourPromocodeInput"; placeholder: "#promoOwnCodeHint" }
    ActionButton { name: "SaveButton"; labelName: "OkText"; text: "#promoCreateButton"; Layout.topMargin: Theme.gapSmall }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A grant to a player: the player, the reason and what is granted, with one group of fields per kind of grant.
DialogFrame {
    title: "#increaseRewardTitle"
    glyph: "gift"
    closeName: "CloseButton"
    submitName: "SaveButton"
    keyControls: "PlayerIdInputValue AwardTypeDropdown AccrualTypeDropdown KeysInputValue DiamondsInputValue CoinsInputValue DPBookIdInputValue DPShelfLifeInputValue CPTypeDropdown CPBookIdInputValue SaveButton"
    frameWidth: 1300

    Caption { text: "#rewardPlayerId"; centered: false }
    AdminNumber { name: "PlayerIdInput"; maxValue: 2147483647 }
    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        ColumnLayout {
            Layout.fillWidth: true
            Caption { text: "#rewardAwardType"; centered: false }
            Select { name: "AwardTypeDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Caption { text: "#rewardAccrualType"; centered: false }
            Select { name: "AccrualTypeDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
        }
    }
    ColumnNode {
        name: "KeysDiamondsContainer"
        Layout.fillWidth: true

        Caption { text: "#rewardKeys"; centered: false }
        AdminNumber { name: "KeysInput"; maxValue: 100000 }
        Caption { text: "#rewardDiamonds"; centered: false }
        AdminNumber { name: "DiamondsInput"; maxValue: 100000 }
    }
    ColumnNode {
        name: "CoinsContainer"
        Layout.fillWidth: true

        Caption { text: "#rewardCoins"; centered: false }
        AdminNumber { name: "CoinsInput"; maxValue: 1000000 }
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
            name: "BookIdContainer"
            Layout.fillWidth: true

            Caption { text: "#rewardBookId"; centered: false }
            AdminNumber { name: "CPBookIdInput"; maxValue: 1000000 }
        }
    }
    ActionButton { name: "SaveButton"; text: "#rewardSave"; Layout.topMargin: Theme.gapSmall }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// Every promo code: distribution, activity and order above a search, the codes in columns, and a button for new ones.
// A window of the book screen.
DialogFrame {
    title: "#promoCodes"
    glyph: "gift"
    closeName: "CloseButton"
    frameWidth: 3300

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        Select { name: "PromoTypeDropdown"; Layout.preferredWidth: 520; Attach { type: "Dropdown" } }
        Select { name: "PromoStateDropdown"; Layout.preferredWidth: 520; Attach { type: "Dropdown" } }
        Select { name: "PromoDateDropdown"; Layout.preferredWidth: 620; Attach { type: "Dropdown" } }
        TextField { name: "FindText"; placeholder: "#promoSearch"; Layout.fillWidth: true }
        IconButton { name: "SearchButton"; glyph: "search"; size: 110; tone: "ink" }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        Caption { text: "#promoCode"; centered: false; Layout.preferredWidth: 420; Layout.fillWidth: false; Layout.leftMargin: Theme.gap }
        Caption { text: "#promoLimit"; Layout.preferredWidth: 150; Layout.fillWidth: false }
        Caption { text: "#rewardDiamonds"; Layout.preferredWidth: 150; Layout.fillWidth: false }
        Caption { text: "#rewardKeys"; Layout.preferredWidth: 150; Layout.fillWidth: false }
        Caption { text: "#rewardCoins"; Layout.preferredWidth: 150; Layout.fillWidth: false }
        Caption { text: "#promoVip"; Layout.preferredWidth: 150; Layout.fillWidth: false }
        Caption { text: "#dailypass"; Layout.preferredWidth: 250; Layout.fillWidth: false }
        Caption { text: "#choicepass"; Layout.preferredWidth: 350; Layout.fillWidth: false }
        Caption { text: "#promoStart"; Layout.preferredWidth: 280; Layout.fillWidth: false }
        Caption { text: "#promoFinish"; Layout.preferredWidth: 280; Layout.fillWidth: false }
        Item { Layout.fillWidth: true }
    }
    Node {
        Layout.fillWidth: true
        implicitHeight: promoList.implicitHeight

        ScrollList { id: promoList; width: parent.width; contentName: "PromoScrollContent"; listName: "Content"; maxHeight: 1400; spacing: Theme.gapSmall / 2 }
    }
    ActionButton { name: "CreateButton"; text: "#promoCreateCodes"; glyph: "plus"; Layout.topMargin: Theme.gapSmall }
}

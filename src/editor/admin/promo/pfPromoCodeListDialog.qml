import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// Every promo code: distribution, activity and order above a search, the codes in columns, and a button for new ones.
// A window of the book screen.
DialogFrame {
    component Head: Caption {
        property real cellWidth: 180
        Layout.fillWidth: false
        Layout.preferredWidth: cellWidth
        Layout.minimumWidth: cellWidth
        Layout.maximumWidth: cellWidth
    }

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

        Head { text: "#promoCode"; cellWidth: 420; centered: false; Layout.leftMargin: Theme.gap }
        Head { text: "#promoLimit"; cellWidth: 170 }
        Head { text: "#rewardDiamonds"; cellWidth: 170 }
        Head { text: "#rewardKeys"; cellWidth: 170 }
        Head { text: "#rewardCoins"; cellWidth: 170 }
        Head { text: "#promoVip"; cellWidth: 170 }
        Head { text: "#dailypassOption"; cellWidth: 250 }
        Head { text: "#choicepassOption"; cellWidth: 350 }
        Head { text: "#promoStart"; cellWidth: 280 }
        Head { text: "#promoFinish"; cellWidth: 280 }
        Item { Layout.fillWidth: true }
    }
    Node {
        Layout.fillWidth: true
        implicitHeight: promoList.implicitHeight

        ScrollList { id: promoList; width: parent.width; contentName: "PromoScrollContent"; listName: "Content"; maxHeight: 1400; spacing: Theme.gapSmall / 2 }
    }
    ActionButton { name: "CreateButton"; text: "#promoCreateCodes"; glyph: "plus"; Layout.topMargin: Theme.gapSmall }
}

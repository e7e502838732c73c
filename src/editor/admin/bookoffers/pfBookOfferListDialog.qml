import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// Every book offer in columns, with a button for a new one. A window of the book screen.
DialogFrame {
    title: "#bookOffers"
    glyph: "ticket"
    closeName: "CloseButton"
    frameWidth: 3300

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        Caption { text: "#bookOfferType"; Layout.preferredWidth: 260; Layout.fillWidth: false; Layout.leftMargin: Theme.gap }
        Caption { text: "#bookOfferStart"; Layout.preferredWidth: 380; Layout.fillWidth: false }
        Caption { text: "#bookOfferEnd"; Layout.preferredWidth: 380; Layout.fillWidth: false }
        Caption { text: "#bookOfferStatus"; Layout.preferredWidth: 300; Layout.fillWidth: false }
        Caption { text: "#bookOfferChoiceType"; Layout.preferredWidth: 300; Layout.fillWidth: false }
        Caption { text: "#bookOfferPercent"; Layout.preferredWidth: 180; Layout.fillWidth: false }
        Caption { text: "#bookOfferShowAsBlock"; Layout.preferredWidth: 220; Layout.fillWidth: false }
        Caption { text: "#bookOfferBlockName"; Layout.preferredWidth: 400; Layout.fillWidth: false }
        Caption { text: "#bookOfferBooks"; Layout.fillWidth: true }
        Item { Layout.preferredWidth: 110 + Theme.gap; Layout.fillWidth: false }
    }
    Node {
        Layout.fillWidth: true
        implicitHeight: offerList.implicitHeight

        ScrollList { id: offerList; width: parent.width; contentName: "OfferScrollContent"; listName: "Content"; maxHeight: 1400; spacing: Theme.gapSmall / 2 }
    }
    ActionButton { name: "CreateButton"; text: "#bookOfferCreate"; glyph: "plus"; Layout.topMargin: Theme.gapSmall }
}

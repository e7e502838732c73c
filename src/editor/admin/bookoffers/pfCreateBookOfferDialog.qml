import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A new book offer: times, kind and discount, the catalogue block on the left; the books to add and those added on
// the right.
DialogFrame {
    title: "#bookOfferCreate"
    glyph: "ticket"
    closeName: "CloseButton"
    submitName: "ConfirmButton"
    keyControls: "CurrentTimeToggle StartTimeInput EndTimeInput OfferTypeDropdown ChoiceTypeDropdown PercentInput ShowAsBlockToggle BlockNameInput AllBookContent AddedBookContent ConfirmButton"
    frameWidth: 2800

    RowLayout {
        spacing: Theme.gapLarge
        Layout.fillWidth: true

        ColumnLayout {
            spacing: Theme.gapSmall / 2
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop

            Caption { text: "#bookOfferStart"; centered: false }
            CheckBox { name: "CurrentTimeToggle"; text: "#bookOfferCurrentTime" }
            TextField { name: "StartTimeInput"; placeholder: "#timeFormatHint" }
            Caption { text: "#bookOfferEnd"; centered: false }
            TextField { name: "EndTimeInput"; placeholder: "#timeFormatHint" }
            Caption { text: "#bookOfferType"; centered: false }
            Select { name: "OfferTypeDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
            Caption { text: "#bookOfferChoiceType"; centered: false }
            Select { name: "ChoiceTypeDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
            Caption { text: "#bookOfferPercent"; centered: false }
            TextField { name: "PercentInput"; placeholder: "0-100"; input.inputMethodHints: Qt.ImhDigitsOnly }
            CheckBox { name: "ShowAsBlockToggle"; text: "#bookOfferShowAsBlock" }
            TextField { name: "BlockNameInput"; placeholder: "#bookOfferBlockName" }
        }
        ColumnLayout {
            spacing: Theme.gapSmall / 2
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop

            SectionHeader { title: "#bookOfferAllBooks" }
            Node {
                Layout.fillWidth: true
                implicitHeight: allBooks.implicitHeight

                ScrollList { id: allBooks; width: parent.width; contentName: "AllBookScroll"; listName: "AllBookContent"; maxHeight: 560; spacing: Theme.gapSmall / 2 }
            }
            SectionHeader { title: "#bookOfferAddedBooks"; Layout.topMargin: Theme.gapSmall }
            Node {
                Layout.fillWidth: true
                implicitHeight: addedBooks.implicitHeight

                ScrollList { id: addedBooks; width: parent.width; contentName: "AddedBookScroll"; listName: "AddedBookContent"; maxHeight: 560; spacing: Theme.gapSmall / 2 }
            }
        }
    }
    ActionButton { name: "ConfirmButton"; text: "#eSave"; Layout.topMargin: Theme.gapSmall }
}

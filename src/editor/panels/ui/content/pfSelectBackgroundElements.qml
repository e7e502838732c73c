import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The elements of one background: the background moving on the left, and its elements in three columns, shown,
// default and hidden, between which the arrows move them.
DialogFrame {
    title: "#elementsTitle"
    glyph: "eye"
    closeName: "CloseButton"
    frameWidth: 2900

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        Node {
            Layout.preferredWidth: 900
            Layout.preferredHeight: 1200
            Layout.alignment: Qt.AlignTop
            clip: true

            Plate { anchors.fill: parent; tone: "ink"; radius: Theme.radiusSmall }
            Picture { name: "Image"; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
            Node { name: "AnimPrefabContainer"; anchors.fill: parent }
        }
        VBox {
            spacing: Theme.gapSmall
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 1

            SectionHeader { title: "#elementsShown" }
            ColumnNode { name: "ShownElementsContent"; spacing: Theme.gapSmall / 2; Layout.fillWidth: true }
        }
        VBox {
            spacing: Theme.gapSmall
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 1

            SectionHeader { title: "#elementsDefault" }
            ColumnNode { name: "ElementsContent"; spacing: Theme.gapSmall / 2; Layout.fillWidth: true }
            // In place of rows, for a background that has no elements.
            Body { name: "NoElementsText"; text: "#elementsNone"; active: false; color: Theme.textMuted; Layout.fillWidth: true }
        }
        VBox {
            spacing: Theme.gapSmall
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 1

            SectionHeader { title: "#elementsHidden" }
            ColumnNode { name: "HiddenElementsContent"; spacing: Theme.gapSmall / 2; Layout.fillWidth: true }
        }
    }
    Caption { name: "ElementsHint"; text: "#elementsHint"; centered: false }
    ActionButton { name: "SaveButton"; text: "#eSave"; Layout.topMargin: Theme.gapSmall }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// One news item: author, times and banner on the left, title and text beside them.
RowNode {
    implicitHeight: 190
    fillsWidth: true
    Layout.fillWidth: true
    spacing: Theme.gap

    data: CardPlate { z: -1 }

    ColumnLayout {
        spacing: 0
        Layout.preferredWidth: 700
        Layout.fillWidth: false
        Layout.leftMargin: Theme.gap

        RowLayout { spacing: Theme.gapSmall; Caption { text: "#newsAuthor"; centered: false; Layout.fillWidth: false } Body { name: "AuthorIdText"; centered: false } }
        RowLayout { spacing: Theme.gapSmall; Caption { text: "#newsCreated"; centered: false; Layout.fillWidth: false } Body { name: "CreationTimeText"; centered: false } }
        RowLayout { spacing: Theme.gapSmall; Caption { text: "#newsShown"; centered: false; Layout.fillWidth: false } Body { name: "ShowTimeText"; centered: false } }
    }
    ColumnLayout {
        spacing: 0
        Layout.fillWidth: true

        Strong { name: "TitleText"; centered: false; Layout.alignment: Qt.AlignLeft; maximumLineCount: 1; elide: Text.ElideRight; Layout.fillWidth: true }
        Body { name: "DescriptionText"; centered: false; maximumLineCount: 2; elide: Text.ElideRight; Layout.fillWidth: true }
        Caption { name: "BannerNameText"; centered: false; maximumLineCount: 1; elide: Text.ElideRight; Layout.fillWidth: true }
    }
    IconButton { name: "EditButton"; glyph: "edit"; size: 110 }
    IconButton { name: "RemoveButton"; glyph: "trash"; size: 110; Layout.rightMargin: Theme.gap }
}

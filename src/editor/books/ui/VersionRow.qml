import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// One version of a chapter's script.
RowNode {
    implicitHeight: 150
    Layout.fillWidth: true
    spacing: Theme.gap
    fillsWidth: true

    data: CardPlate { z: -1 }

    // The numbers keep one column, so that the names beside them line up.
    Strong { name: "RevisionText"; font.pixelSize: Theme.fontHeading; horizontalAlignment: Text.AlignLeft; Layout.preferredWidth: 120; Layout.maximumWidth: 120; Layout.leftMargin: Theme.gap }
    ColumnLayout {
        spacing: 0
        Layout.fillWidth: true

        Body { name: "DateText"; centered: false }
        Caption { name: "DescriptionText"; centered: false; maximumLineCount: 1; elide: Text.ElideRight; Layout.fillWidth: true }
    }
    ActionButton { name: "EditorButton"; text: "#eOpenEditor"; tone: "ink"; glyph: "eye"; compact: true; Layout.fillWidth: false; Layout.rightMargin: Theme.gap }
}

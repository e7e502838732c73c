import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// One book offer in the columns of the list, with its delete button.
RowNode {
    implicitHeight: 120
    fillsWidth: true
    Layout.fillWidth: true
    spacing: Theme.gap

    data: CardPlate { anchors.fill: parent; z: -1 }

    Body { name: "TypeText"; Layout.preferredWidth: 260; Layout.fillWidth: false; Layout.leftMargin: Theme.gap }
    Body { name: "StartTimeText"; Layout.preferredWidth: 380; Layout.fillWidth: false }
    Body { name: "EndTimeText"; Layout.preferredWidth: 380; Layout.fillWidth: false }
    Body { name: "StatusText"; Layout.preferredWidth: 300; Layout.fillWidth: false }
    Body { name: "ChoiceTypeText"; Layout.preferredWidth: 300; Layout.fillWidth: false }
    Strong { name: "PercentText"; Layout.preferredWidth: 180; Layout.fillWidth: false }
    Body { name: "ShowAsBlockText"; Layout.preferredWidth: 220; Layout.fillWidth: false }
    Body { name: "BlockNameText"; maximumLineCount: 1; elide: Text.ElideRight; Layout.preferredWidth: 400; Layout.fillWidth: false }
    Body { name: "BooksText"; maximumLineCount: 1; elide: Text.ElideRight; Layout.fillWidth: true }
    IconButton { name: "RemoveButton"; glyph: "trash"; size: 110; tone: "ink"; Layout.rightMargin: Theme.gap }
}

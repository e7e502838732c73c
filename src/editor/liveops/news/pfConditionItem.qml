import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// One condition of a news item: what is compared, how, and with what.
RowNode {
    implicitHeight: 120
    fillsWidth: true
    Layout.fillWidth: true
    spacing: Theme.gap

    data: CardPlate { z: -1 }

    Body { name: "CondtionTypeText"; centered: false; Layout.preferredWidth: 500; Layout.leftMargin: Theme.gap }
    Body { name: "OperatorTypeText"; centered: false; Layout.preferredWidth: 420 }
    Strong { name: "ValueText"; maximumLineCount: 1; elide: Text.ElideRight; Layout.fillWidth: true }
    IconButton { name: "RemoveButton"; glyph: "trash"; size: 90; Layout.rightMargin: Theme.gap }
}

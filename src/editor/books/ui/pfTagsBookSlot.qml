import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// One tag of a book.
RowNode {
    implicitHeight: Theme.touch
    Layout.fillWidth: true
    spacing: Theme.gapSmall
    fillsWidth: true
    padding: 12

    data: CardPlate { z: -1; sunken: true }

    Body { name: "TitleText"; centered: false; Layout.fillWidth: true; Layout.leftMargin: Theme.gap }
    IconButton { name: "DeleteButton"; glyph: "trash"; tone: "danger"; size: 96 }
}

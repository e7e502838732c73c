import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    id: root

    property bool keys: false

    title: keys ? "#fastBuyKeyTitle" : "#fastBuyCurrencyTitle"
    emblem: keys ? "key" : "diamond"
    closeName: "CrossButton"
    frameWidth: keys ? Theme.dialogWidth : 1030

    Body { name: "DescriptionText"; color: Theme.textMuted }
    TileGrid {
        name: "ItemContainer"
        columns: root.keys ? 2 : 3
        columnSpacing: 22
        fillsWidth: true
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapSmall
    }
}

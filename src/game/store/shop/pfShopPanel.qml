import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Panel {
    id: root

    component Shelf: TileGrid {
        columnSpacing: 22
        fillsWidth: true
        Layout.fillWidth: true
    }
    component Hint: Caption {
        horizontalAlignment: Text.AlignRight
        font.pixelSize: Theme.fontTiny
    }

    PanelHeader { id: header; width: root.width; title: "#shopTitle"; backName: "CloseShop" }
    ScrollList {
        anchors { top: header.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: Math.min(root.width, 1080)
        endPadding: Theme.gapLarge

        VBox { name: "BannersContainer" }
        VBox {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin

            SectionHeader { titleName: "DiamondsTextTitle"; title: "#shopDiamonds"; emblem: "diamond"; Hint { text: "#shopDiamondsHint" } }
            Shelf { name: "DiamondsContainer" }
            SectionHeader { titleName: "KeysTextTitle"; title: "#shopKeys"; emblem: "key"; Layout.topMargin: Theme.gapSmall; Hint { text: "#shopKeysHint" } }
            Shelf { name: "KeysContainer"; columns: 4 }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Panel {
    id: root

    // On a screen wider than the design, as the safe area is on a tablet, a shelf takes all its packs in one row.
    readonly property bool wide: root.width > 1.2 * Theme.designWidth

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
        anchors { top: header.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
        endPadding: Theme.gapLarge

        VBox { name: "BannersContainer" }
        VBox {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin

            SectionHeader { titleName: "DiamondsTextTitle"; title: "#shopDiamonds"; emblem: "diamond"; Hint { text: "#shopDiamondsHint" } }
            Shelf { name: "DiamondsContainer"; columns: root.wide ? 6 : 3 }
            SectionHeader { titleName: "KeysTextTitle"; title: "#shopKeys"; emblem: "key"; Layout.topMargin: Theme.gapSmall; Hint { text: "#shopKeysHint" } }
            Shelf { name: "KeysContainer"; columns: 4 }
        }
    }
}

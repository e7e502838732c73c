import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit
import "../../rewards/tasks"

Panel {
    id: root

    HBox {
        id: tabs

        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        width: root.width - 2 * Theme.margin
        spacing: Theme.gapSmall

        ActionButton { name: "StockTab"; labelName: "StockTitleText"; text: "#offers"; glyph: "gift"; compact: true; tone: stock.active ? "gold" : "ink"; Layout.fillWidth: true; Layout.preferredWidth: 400 }
        ActionButton { name: "EventTab"; labelName: "EventTitleText"; text: "#tasks"; glyph: "tasks"; compact: true; tone: stock.active ? "ink" : "gold"; Layout.fillWidth: true; Layout.preferredWidth: 400 }
    }
    Node {
        anchors { top: tabs.bottom; topMargin: 18; bottom: parent.bottom; left: tabs.left; right: tabs.right }

        ScrollList { id: stock; name: "pfStockPanelNew"; listName: "OffersContainer"; anchors.fill: parent; endPadding: Theme.margin }
        DailyTaskList { name: "pfEventPanelNew"; active: false; anchors.fill: parent }
    }
}

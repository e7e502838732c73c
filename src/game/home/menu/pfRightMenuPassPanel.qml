import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

SidePanel {
    title: "#leftMenuCollection"

    ScrollList {
        anchors.fill: parent
        padding: Theme.margin
        spacing: Theme.gapLarge

        VBox {
            name: "DailyPassContainer"; active: false

            SectionHeader { titleName: "DailyPassTitle"; title: "#dailyPassCollectionTitle"; emblem: "dailyPass" }
            TileGrid { name: "DailyPassGrid"; Layout.alignment: Qt.AlignLeft }
        }
        VBox {
            name: "ChoicePassContainer"; active: false

            SectionHeader { titleName: "ChoicePassTitle"; title: "#choicePassCollectionTitle"; emblem: "pass" }
            TileGrid { name: "ChoicePassGrid"; Layout.alignment: Qt.AlignLeft }
        }
    }
    NothingHere { active: false; glyph: "ticket"; text: "#noMenuPass" }
}

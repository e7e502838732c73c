import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

VBox {
    component Chart: Card {
        property alias title: heading.text
        property alias listName: list.name

        padding: 20
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop

        Strong { id: heading; color: Theme.gold; font.pixelSize: Theme.fontSmall; Layout.topMargin: 6 }
        Divider {}
        VBox { id: list; spacing: Theme.gapSmall }
    }

    spacing: 0

    SectionHeader { title: "#topListTitle"; emblem: "crown"; Layout.leftMargin: Theme.margin; Layout.preferredHeight: Theme.touch }
    HBox {
        spacing: 20
        Layout.leftMargin: Theme.gap
        Layout.rightMargin: Theme.gap

        Chart { title: "#topListRatingTitle"; listName: "RatingListContainer" }
        Chart { title: "#topListViewTitle"; listName: "ViewListContainer" }
    }
}

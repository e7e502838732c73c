import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

VBox {
    spacing: 0

    SectionHeader {
        titleName: "TitleMyBooks"
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.gap
        Layout.preferredHeight: Theme.touch

        TapArea {
            name: "SeeAllButton"
            implicitWidth: link.implicitWidth + Theme.gap
            implicitHeight: Theme.touch

            RowLayout {
                id: link

                anchors.centerIn: parent
                spacing: 4

                Strong { name: "SeeAllText"; text: "#homePageSeeAll"; color: Theme.gold; font.pixelSize: Theme.fontSmall }
                Glyph { glyph: "chevronRight"; color: Theme.gold; size: 40; weight: 2.3 }
            }
        }
    }
    ScrollRow { name: "Strip"; listName: "MyBooksContainer"; spacing: 28; Layout.bottomMargin: Theme.gapSmall }
}

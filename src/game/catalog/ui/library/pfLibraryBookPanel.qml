import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit
import "../common"

TapArea {
    component Tag: Strong { color: Theme.gold; font.pixelSize: Theme.fontTiny + 1; maximumLineCount: 1 }

    implicitHeight: 438
    Layout.fillWidth: true

    CardPlate {}
    Cover {
        id: cover

        name: "Cover"; x: 24; y: 24; width: 260; height: 390

        CoverEdge {}
        StatusBadge {}
    }
    VBox {
        anchors { left: cover.right; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: 14

        Heading { id: title; name: "BookName"; font.pixelSize: Theme.fontHeading - 2; maximumLineCount: 2; elide: Text.ElideRight }
        Caption { name: "BookDescription"; centered: false; font.pixelSize: Theme.fontSmall - 2; maximumLineCount: title.lineCount > 1 ? 4 : 5; elide: Text.ElideRight }
        ColumnLayout {
            spacing: 4

            RowLayout { spacing: 14; Tag { name: "BookTag1" } Dot { name: "DotContainer1" } Tag { name: "BookTag2" } }
            RowLayout { spacing: 14; Tag { name: "BookTag3" } Dot { name: "DotContainer2" } Tag { name: "BookTag4" } }
        }
    }
}

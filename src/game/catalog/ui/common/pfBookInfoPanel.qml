import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

TapArea {
    implicitWidth: 984
    implicitHeight: 408

    CardPlate {}
    Node { id: cover; name: "CoverContainer"; x: 24; y: 24; width: 240; height: 360 }
    VBox {
        anchors { left: cover.right; right: parent.right; top: cover.top; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gapSmall

        Picture {
            name: "TagPanel"; radius: 24; implicitWidth: tag.width + 36; implicitHeight: 48

            Strong { id: tag; name: "TagText"; anchors.centerIn: parent; font.pixelSize: Theme.fontTiny }
        }
        Heading { name: "BookName"; maximumLineCount: 2; elide: Text.ElideRight }
        Caption { name: "BookDescription"; centered: false; maximumLineCount: 4; elide: Text.ElideRight }
    }
}

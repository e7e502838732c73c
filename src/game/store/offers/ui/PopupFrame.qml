import QtQuick
import Taleon.Scene
import Taleon.Kit

// An advert over the home screen: a picture with a title, over a column of whatever is declared inside.
Panel {
    id: root

    default property alias rows: column.contents
    property alias title: heading.text
    property alias titleName: heading.name
    property alias titleCase: heading.textCase
    property alias picture: art.source

    data: DialogRoot {
        name: "Popup"
        dimmed: true
        motion.autoOpen: false

        Node {
            anchors.centerIn: parent
            width: Theme.dialogWidth
            height: column.y + column.implicitHeight + Theme.gapLarge

            Plate { radius: Theme.radiusLarge; topColor: Theme.raised; bottomColor: Theme.ink; edgeColor: Theme.gold }
            Cover { id: art; name: "ImageBanner"; x: 18; y: 18; width: parent.width - 2 * x; height: 600; radius: Theme.radiusLarge - 18; placeholderGlyph: "gift" }
            Title {
                id: heading

                anchors { left: parent.left; right: parent.right; margins: 150 }
                y: 36
                height: 96
                fontSizeMode: Text.Fit
            }
            Chip {
                name: "DiscountBadge"; labelName: "StockText"; tone: "rose"; fontSize: Theme.fontHeading - 8
                active: false
                x: 44
                y: art.height - height - 16
                rotation: -8
            }
            VBox { id: column; x: Theme.gapLarge; y: art.height + Theme.gapLarge; width: parent.width - 2 * x }
            IconButton { name: "pfCrossButton"; anchors { top: parent.top; right: parent.right; margins: 22 } glyph: "close"; size: 84 }
        }
    }
}

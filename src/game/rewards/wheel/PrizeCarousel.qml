import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The items of a wardrobe prize in a spotlight, between two arrows.
Node {
    id: root

    implicitHeight: 800
    Layout.fillWidth: true

    Rays { anchors.centerIn: parent; width: 800; color: Theme.roseLight }
    Pager { name: "ScrollView"; anchors { fill: parent; bottomMargin: 44 } pageTemplate: "pfWheelRewardClothesPanel"; dotsMargin: -44 }
    IconButton { name: "LeftButton"; anchors { left: parent.left; verticalCenter: parent.verticalCenter } glyph: "chevronLeft" }
    IconButton { name: "RightButton"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } glyph: "chevronRight" }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// One background shown large; a click anywhere closes it, the save button writes it as a picture.
DialogRoot {
    id: root
    closeName: "CloseArea"

    TapArea { name: "CloseArea"; anchors.fill: parent }
    Node {
        id: stage
        name: "Stage"

        anchors.centerIn: parent
        // On a small window it leaves room below for the save button.
        width: Math.min(3200, root.width - 2 * Theme.gap)
        height: Math.min(1800, root.height - 2 * (save.height + Theme.gapSmall) - Theme.gap)
        clip: true

        Picture { name: "Image"; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
        Node { name: "AnimPrefabContainer"; anchors.fill: parent }
        Picture { name: "VideoImage"; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
    }
    ActionButton {
        id: save

        name: "SaveButton"
        text: "#eSave"
        glyph: "download"
        compact: true
        anchors { horizontalCenter: parent.horizontalCenter; top: stage.bottom; topMargin: Theme.gapSmall }
        width: 600
    }
}

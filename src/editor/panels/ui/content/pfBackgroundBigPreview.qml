import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// One background shown large; a click anywhere closes it, the save button writes it as a picture.
DialogRoot {
    id: root

    TapArea { name: "CloseArea"; anchors.fill: parent }
    Node {
        id: stage
        name: "Stage"

        anchors.centerIn: parent
        width: 3200
        height: 1800
        clip: true

        Picture { name: "Image"; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
        Node { name: "AnimPrefabContainer"; anchors.fill: parent }
        Picture { name: "VideoImage"; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
    }
    ActionButton {
        name: "SaveButton"
        text: "#eSave"
        glyph: "download"
        compact: true
        anchors { horizontalCenter: parent.horizontalCenter; top: stage.bottom; topMargin: Theme.gapSmall }
        width: 600
    }
}

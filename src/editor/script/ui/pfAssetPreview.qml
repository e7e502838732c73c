import QtQuick
import Taleon.Scene
import Taleon.Kit

// The frame of one asset in a picker: its picture, or an animated copy of it, and the id of a news banner.
Node {
    implicitWidth: 240
    implicitHeight: 240

    Plate { anchors.fill: parent; tone: "ink"; radius: Theme.radiusSmall }
    Picture { name: "Image"; anchors { fill: parent; margins: 8 } fillMode: Image.PreserveAspectFit }
    Node { name: "AnimPrefabContainer"; anchors { fill: parent; margins: 8 } clip: true }
    Caption {
        name: "NameText"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
        color: Theme.text
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}

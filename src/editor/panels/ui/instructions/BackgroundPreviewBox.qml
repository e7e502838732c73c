import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The preview of a row's background: a square of 250 preview units, in which 2048 pixels of background fill the
// width, drawn `side` units high in the middle of the panel. Code puts the picture or the animated copy in; `frames`
// go on top of them.
Item {
    id: root

    default property alias frames: box.data
    property real side: 640

    Layout.fillWidth: true
    Layout.preferredHeight: side
    clip: true

    Plate { anchors.fill: parent; tone: "ink"; radius: Theme.radiusSmall }
    Node {
        id: box

        name: "PreviewBox"
        anchors.centerIn: parent
        width: 250
        height: 250
        scale: root.side / 250

        Picture { name: "ImagePreview"; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
        Node { name: "AnimPrefabContainer"; anchors.fill: parent }
    }
}

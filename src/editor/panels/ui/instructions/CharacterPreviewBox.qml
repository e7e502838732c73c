import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// Where an answer panel shows the character in the picked look; code places the figure in "PreviewContainer".
Node {
    property real boxHeight: 900

    clip: true
    Layout.fillWidth: true
    Layout.preferredHeight: boxHeight

    CardPlate { sunken: true }
    Node { name: "PreviewContainer"; anchors.fill: parent }
}

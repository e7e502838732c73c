import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// Where an answer panel shows the character in the picked look; code places the figure in "PreviewContainer".
// `figureShift` moves the figure down, for the panels that show it large.
Node {
    property real boxHeight: 680
    property real figureShift: 0

    clip: true
    Layout.fillWidth: true
    Layout.preferredHeight: boxHeight

    CardPlate { sunken: true }
    Node { name: "PreviewContainer"; anchors { fill: parent; topMargin: parent.figureShift; bottomMargin: -parent.figureShift } }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogRoot {
    startScale: 1
    blocksInput: true

    Backdrop {}
    Node { name: "ContentContainer"; anchors.fill: parent }
    Chip { anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: close.verticalCenter } text: "#adMark"; tone: "glass" }
    Node {
        name: "ProgressBar"
        anchors.centerIn: close
        width: 104; height: 104

        Plate { tone: "glass"; radius: width / 2 }
        Spinner { anchors.centerIn: parent; size: 112 }
    }
    Strong { name: "TimeText"; anchors.centerIn: close; text: "5" }
    IconButton {
        id: close

        name: "CloseAdButton"; glyph: "close"
        anchors { top: parent.top; right: parent.right; topMargin: 80; rightMargin: Theme.margin }
    }
}

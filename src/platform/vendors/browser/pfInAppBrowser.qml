import QtQuick
import Taleon.Scene

// The phone's browser sheet. It belongs to the system, so it does not wear the game's theme.
Node {
    id: root

    property string address
    property string pageText

    blocksInput: true

    Attach { type: "Canvas"; property int order: 30000 }
    Attach { type: "CanvasScaler" }

    Rectangle { anchors.fill: parent; color: "#FAFAFC" }
    Rectangle {
        id: bar

        width: parent.width
        height: 160
        color: "#E6E8EF"

        Text {
            anchors { fill: parent; leftMargin: 160; rightMargin: 48 }
            text: root.address
            textFormat: Text.PlainText
            color: "#3A4055"
            font { family: "Inter"; pixelSize: 36 }
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
    }
    Button {
        name: "CloseBrowserButton"
        anchors { left: parent.left; top: parent.top }
        width: 160
        height: 160

        Rectangle { anchors.centerIn: parent; width: 56; height: 6; radius: 3; rotation: 45; antialiasing: true; color: "#1C2030" }
        Rectangle { anchors.centerIn: parent; width: 56; height: 6; radius: 3; rotation: -45; antialiasing: true; color: "#1C2030" }
    }
    Text {
        id: body

        anchors { top: bar.bottom; left: parent.left; right: parent.right; margins: 72 }
        text: root.pageText
        textFormat: Text.PlainText
        color: "#1C2030"
        font { family: "Inter"; pixelSize: 44 }
        lineHeight: 1.4
        wrapMode: Text.Wrap
        maximumLineCount: 14
    }
    ColumnNode {
        name: "Links"
        anchors { top: body.bottom; left: parent.left; right: parent.right; margins: 72 }
        spacing: 32
    }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene

// Deliberately unlike the game: it plays the system's own interface.
Node {
    id: root

    property string title
    property string heading
    property string text

    blocksInput: true

    Attach { type: "Canvas"; property int order: 5000 }
    Attach { type: "CanvasScaler" }

    Rectangle { anchors.fill: parent; color: "#99000000" }
    Rectangle { id: sheet; anchors.fill: column; anchors.bottomMargin: -radius; radius: 40; color: "#FAFAFC" }
    // Scaled to a size where the corners come to a fraction of a pixel, the software renderer leaves a thin dark slit
    // beside each top corner. A plain strip between the corners covers it.
    Rectangle {
        x: sheet.x + sheet.radius - 2; y: sheet.y
        width: sheet.width - 2 * (sheet.radius - 2); height: sheet.radius
        color: sheet.color
    }
    ColumnNode {
        id: column

        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.width, 1080)
        padding: 56
        spacing: 24

        RowLayout {
            Label { Layout.fillWidth: true; text: root.title; color: "#5F6470"; font.pixelSize: 38 }
            Rectangle {
                implicitWidth: 230; implicitHeight: 60; radius: 12; color: "#FFD84D"

                Label { anchors.centerIn: parent; text: "STAND-IN"; color: "#2B2300"; font.pixelSize: 32; font.bold: true }
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 2; color: "#DADCE3" }
        Label { Layout.fillWidth: true; text: root.heading; color: "#16181D"; font.pixelSize: 56; font.bold: true }
        Label { Layout.fillWidth: true; text: root.text; color: "#5F6470"; font.pixelSize: 36; lineHeight: 1.2 }
        ColumnNode { name: "Buttons"; Layout.fillWidth: true; Layout.topMargin: 16; spacing: 16 }
    }
}

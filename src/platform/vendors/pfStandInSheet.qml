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
    // The line under the title is a band of the sheet's own fill. As an item of its own it went missing at some sizes:
    // where the window is drawn again around what moves on the page underneath, a line less than two pixels high was
    // left out of that drawing while the sheet around it was not.
    Rectangle {
        id: sheet

        readonly property color paper: "#FAFAFC"
        readonly property color line: "#DADCE3"
        readonly property real lineTop: (column.padding + rule.y) / height
        readonly property real lineBottom: (column.padding + rule.y + rule.height) / height

        anchors.fill: column
        anchors.bottomMargin: -radius
        radius: 40
        gradient: Gradient {
            GradientStop { position: 0; color: sheet.paper }
            GradientStop { position: sheet.lineTop - 1e-6; color: sheet.paper }
            GradientStop { position: sheet.lineTop; color: sheet.line }
            GradientStop { position: sheet.lineBottom; color: sheet.line }
            GradientStop { position: sheet.lineBottom + 1e-6; color: sheet.paper }
            GradientStop { position: 1; color: sheet.paper }
        }
    }
    // Scaled to a size where the corners come to a fraction of a pixel, the software renderer leaves a thin dark slit
    // beside each top corner. A plain strip between the corners covers it.
    Rectangle {
        x: sheet.x + sheet.radius - 2; y: sheet.y
        width: sheet.width - 2 * (sheet.radius - 2); height: sheet.radius
        color: sheet.paper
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
        // Room for the line, which the sheet draws.
        Item { id: rule; Layout.fillWidth: true; implicitHeight: 2 }
        Label { Layout.fillWidth: true; text: root.heading; color: "#16181D"; font.pixelSize: 56; font.bold: true }
        Label { Layout.fillWidth: true; text: root.text; color: "#5F6470"; font.pixelSize: 36; lineHeight: 1.2 }
        ColumnNode { name: "Buttons"; Layout.fillWidth: true; Layout.topMargin: 16; spacing: 16 }
    }
}

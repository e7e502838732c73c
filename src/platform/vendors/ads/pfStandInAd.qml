import QtQuick
import QtQuick.Layouts
import Taleon.Scene

// Deliberately unlike the game: it plays somebody else's ad.
Node {
    id: root

    property bool rewarded
    property real progress

    blocksInput: true

    Attach { type: "Canvas"; property int order: 5000 }
    Attach { type: "CanvasScaler" }

    Rectangle { anchors.fill: parent; color: "#FAFAFC" }
    Rectangle { width: parent.width; height: 14; color: "#DADCE3" }
    Rectangle { width: parent.width * root.progress; height: 14; color: "#1F5FD1" }
    Rectangle {
        x: 56; y: 80; width: 300; height: 60; radius: 12; color: "#FFD84D"

        Label { anchors.centerIn: parent; text: "STAND-IN AD"; color: "#2B2300"; font.pixelSize: 32; font.bold: true }
    }
    Button {
        name: "CloseStandInAd"
        anchors { top: parent.top; right: parent.right; topMargin: 50; rightMargin: 56 }
        width: 220; height: 120
        opacity: pressed ? 0.7 : 1

        Rectangle { anchors.fill: parent; radius: 24; color: root.progress < 1 ? "#E9EBF1" : "#1F5FD1" }
        Label { anchors.centerIn: parent; text: "Close"; color: root.progress < 1 ? "#16181D" : "white"; font.pixelSize: 40 }
    }
    ColumnLayout {
        anchors.centerIn: parent
        width: 880
        spacing: 40

        Picture { source: "txStandInAd"; implicitWidth: 880; implicitHeight: 560; radius: 32 }
        Label {
            Layout.fillWidth: true
            text: "An ad would play here"; horizontalAlignment: Text.AlignHCenter
            color: "#16181D"; font.pixelSize: 60; font.bold: true
        }
        Label {
            Layout.fillWidth: true
            text: !root.rewarded ? "Close it whenever you like." : root.progress < 1 ? "Watch to the end to earn the reward." : "Reward earned."
            horizontalAlignment: Text.AlignHCenter; color: "#5F6470"; font.pixelSize: 40
        }
    }
}

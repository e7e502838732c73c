import QtQuick
import QtQuick.Layouts
import Taleon.Scene

// Deliberately unlike the game: it plays somebody else's ad.
Node {
    id: root

    property bool rewarded
    property real progress
    // In the device's language.
    property var texts: ({})

    blocksInput: true

    Attach { type: "Canvas"; property int order: 5000 }
    Attach { type: "CanvasScaler" }

    Rectangle { anchors.fill: parent; color: "#FAFAFC" }
    Rectangle { width: parent.width; height: 14; color: "#DADCE3" }
    Rectangle { width: parent.width * root.progress; height: 14; color: "#1F5FD1" }
    Rectangle {
        x: 56; y: 80; width: badge.implicitWidth + 48; height: 60; radius: 12; color: "#FFD84D"

        Label { id: badge; anchors.centerIn: parent; text: root.texts.badge ?? ""; color: "#2B2300"; font.pixelSize: 32; font.bold: true }
    }
    Button {
        name: "CloseStandInAd"
        anchors { top: parent.top; right: parent.right; topMargin: 50; rightMargin: 56 }
        width: Math.max(220, closeLabel.implicitWidth + 64); height: 120
        opacity: pressed ? 0.7 : 1

        Rectangle { anchors.fill: parent; radius: 24; color: root.progress < 1 ? "#E9EBF1" : "#1F5FD1" }
        Label { id: closeLabel; anchors.centerIn: parent; text: root.texts.close ?? ""; color: root.progress < 1 ? "#16181D" : "white"; font.pixelSize: 40 }
    }
    ColumnLayout {
        anchors.centerIn: parent
        width: 880
        spacing: 40

        Picture { source: "txStandInAd"; implicitWidth: 880; implicitHeight: 560; radius: 32 }
        Label {
            Layout.fillWidth: true
            text: root.texts.heading ?? ""; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap
            color: "#16181D"; font.pixelSize: 60; font.bold: true
        }
        Label {
            Layout.fillWidth: true
            text: (!root.rewarded ? root.texts.anyTime : root.progress < 1 ? root.texts.watch : root.texts.earned) ?? ""
            horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; color: "#5F6470"; font.pixelSize: 40
        }
    }
}

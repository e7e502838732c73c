import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogRoot {
    id: root

    // The share of the countdown that is still to come.
    property real timeLeft: 1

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
        Picture { anchors.fill: parent; source: "txAdCountdownRing"; color: Theme.gold; fillMethod: "radial"; fillAmount: root.timeLeft }
    }
    Strong { name: "TimeText"; anchors.centerIn: close; text: "5" }
    IconButton {
        id: close

        name: "CloseAdButton"; glyph: "close"
        anchors { top: parent.top; right: parent.right; topMargin: 80; rightMargin: Theme.margin }
    }
}

import QtQuick
import Taleon.Scene
import Taleon.Kit

// As large as the wheel, with the prize at its top, like a slot of the wheel: a wardrobe prize's picture on a disc
// that code tints to mark the chosen slot. The tap area covers the slot whether or not the disc shows.
Panel {
    Picture {
        name: "ItemBackground"
        active: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: 36; width: 192; height: width
        radius: width / 2
        color: "#FFFFFF"

        Picture { name: "ActorContainer"; anchors.fill: parent; anchors.margins: 10; radius: width / 2; fillMode: Image.PreserveAspectCrop; verticalFocus: 0.2 }
        Plate { anchors.fill: parent; tone: "clear"; radius: width / 2; edgeColor: Theme.goldLight; edgeWidth: 6 }
    }
    TapArea {
        name: "SlotButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30; width: 230; height: 230
    }
}

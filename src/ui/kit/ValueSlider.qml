import QtQuick
import Taleon.Kit

// A bar whose knob the player drags.
ProgressBar {
    id: root

    interactable: true
    opacity: interactable ? 1 : Theme.disabledOpacity
    thickness: 20
    implicitHeight: Theme.touch

    Item {
        x: (root.width - width) * root.fraction
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        height: width

        Plate { tone: "parchment"; radius: width / 2; edgeColor: Theme.gold; edgeWidth: 6 }
    }
}

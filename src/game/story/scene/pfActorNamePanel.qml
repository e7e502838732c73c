import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// It stands high, clear of a phone's keyboard.
Node {
    id: root

    property real unfolded
    property real revealed

    anchorMin: Qt.point(0.5, 0.62)
    anchorMax: Qt.point(0.5, 0.62)
    implicitWidth: Theme.dialogWidth
    implicitHeight: content.implicitHeight + 2 * Theme.gapLarge
    blocksInput: true

    Item {
        anchors.fill: parent
        transform: Scale { origin.y: root.height / 2; yScale: root.unfolded }

        Plate { radius: Theme.radiusLarge; topColor: Theme.alpha(Theme.raised, 0.96); bottomColor: Theme.alpha(Theme.ink, 0.96); edgeColor: Theme.gold }
        Plate { anchors.margins: 14; radius: Theme.radiusLarge - 14; tone: "clear"; edgeWidth: 2; edgeColor: Theme.alpha(Theme.gold, 0.22) }
    }
    VBox {
        id: content

        name: "Container"
        x: Theme.gapLarge
        y: Theme.gapLarge
        width: root.width - 2 * x
        opacity: root.revealed
        interactable: root.unfolded === 1

        Title { name: "TitleText"; text: "#titleChoosingHeroName" }
        Ornament { Layout.topMargin: -Theme.gapSmall }
        TextField {
            name: "StandaloneInput"
            horizontalAlignment: TextInput.AlignHCenter
            font.pixelSize: 52
            padding: Theme.gapSmall
            onEditingChanged: if (editing) input.selectAll()
        }
        ActionButton { name: "OkButton"; text: "#ok" }
    }
    Animator {
        AnimatorState {
            name: "unfold"; duration: 0.5; next: "reveal"
            Track { target: root; property: "unfolded"; from: 0; to: 1 }
        }
        AnimatorState {
            name: "reveal"; duration: 0.5
            Track { target: root; property: "unfolded"; to: 1 }
            Track { target: root; property: "revealed"; from: 0; to: 1 }
        }
    }
}

import QtQuick
import Taleon.Scene
import Taleon.Kit

// The looks of a CustomToggleComponent: a switch that its animator moves.
Button {
    id: root

    // From 0, off, to 1.
    property real position: 0

    implicitWidth: 132
    implicitHeight: Theme.touch

    Switch { anchors.fill: parent; checked: root.position > 0.5; blocksInput: false }
    Attach { type: "TapAudioComponent" }
    Animator {
        AnimatorState { name: "Closed"; trigger: "Closed"; Track { target: root; property: "position"; to: 0 } }
        AnimatorState { name: "Opened"; trigger: "Opened"; Track { target: root; property: "position"; to: 1 } }
        AnimatorState { name: "Close"; trigger: "Close"; duration: Theme.quick / 1000; Track { target: root; property: "position"; from: 1; to: 0 } }
        AnimatorState { name: "Open"; trigger: "Open"; duration: Theme.quick / 1000; Track { target: root; property: "position"; from: 0; to: 1 } }
    }
}

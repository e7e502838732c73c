import QtQuick
import Taleon.Scene
import Taleon.Kit

// The animator of anything that comes and goes. Bind opacity, scale or shift to `shown`, which runs from 0 to 1.
Animator {
    id: root

    property real shown: 0
    // Whether it opens as soon as its object is active, or only on its trigger.
    property bool autoOpen: true
    property string openState: "open"
    property string closeState: "close"
    property string openTrigger: "Open"
    property string closeTrigger: "Close"
    // In seconds.
    property real openDuration: Theme.normal / 1000
    property real closeDuration: Theme.normal / 1400

    AnimatorState {
        name: "hidden"; next: root.autoOpen ? root.openState : ""

        Track { target: root; property: "shown"; to: 0 }
    }
    AnimatorState {
        name: root.openState; trigger: root.openTrigger; duration: root.openDuration

        Track { target: root; property: "shown"; from: 0; to: 1 }
    }
    AnimatorState {
        name: root.closeState; trigger: root.closeTrigger; duration: root.closeDuration

        Track { target: root; property: "shown"; from: 1; to: 0; easing: Easing.InQuad }
    }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A notice that slides in from the right, stays for a moment and leaves by itself.
Panel {
    id: root

    default property alias cells: row.contents
    property bool up: true
    property real shown
    readonly property color accent: up ? Theme.mint : Theme.danger

    Item {
        x: root.width - (width + Theme.gap) * root.shown
        y: Theme.topBarHeight + Theme.gap
        width: row.implicitWidth + 2 * Theme.gap
        height: 136
        visible: root.shown > 0

        Plate { radius: 68; topColor: Theme.alpha(Theme.surface, 0.95); bottomColor: Theme.alpha(Theme.night, 0.95); edgeColor: root.accent }
        HBox { id: row; anchors.centerIn: parent; spacing: 20 }
    }
    Animator {
        AnimatorState {
            name: "anOpen"; duration: 2.2; next: "Closed"
            Track { target: root; property: "shown"; keys: [[0, 0], [0.15, 1], [0.88, 1], [1, 0]] }
        }
        AnimatorState { name: "Closed" }
    }
}

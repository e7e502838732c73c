import QtQuick
import Taleon.Scene
import Taleon.Kit

// The dark ground of the top bar and the tab bar, with a thread of gold along the edge that faces the panels.
Rectangle {
    property alias lineY: thread.y

    anchors { fill: parent; leftMargin: -Theme.bleed; rightMargin: -Theme.bleed }
    color: Theme.night

    Rectangle {
        id: thread

        width: parent.width
        height: Theme.line
        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop { position: 0.1; color: Theme.surface }
            GradientStop { position: 0.5; color: Theme.goldDark }
            GradientStop { position: 0.9; color: Theme.surface }
        }
    }
}

import QtQuick
import Taleon.Kit

// A fade to the night colour that keeps text readable over art.
Rectangle {
    id: shade

    property color tint: Theme.night
    property real topOpacity: 0
    property real bottomOpacity: 0.95

    gradient: Gradient {
        GradientStop { position: 0; color: Theme.alpha(shade.tint, shade.topOpacity) }
        GradientStop { position: 1; color: Theme.alpha(shade.tint, shade.bottomOpacity) }
    }
}

import QtQuick
import Taleon.Kit

// The night sky behind a whole screen or panel. It covers its parent.
Rectangle {
    id: backdrop

    property int stars: 36

    // A fixed scatter in [0, 1), so that the sky is the same every time.
    function scatter(seed: int): real {
        return Math.abs(Math.sin(seed * 12.9898) * 43758.5453) % 1;
    }

    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.surface }
        GradientStop { position: 0.45; color: Theme.ink }
        GradientStop { position: 1; color: Theme.night }
    }

    Repeater {
        model: backdrop.stars

        // Qt 6.4's qmllint takes the file's ids for unknown names inside a delegate.
        // qmllint disable unqualified
        Glyph {
            required property int index

            glyph: "sparkle"; filled: true; weight: 0; color: Theme.goldLight
            size: index % 6 === 0 ? 26 : 12
            x: backdrop.scatter(index * 3 + 1) * (backdrop.width - size)
            y: backdrop.scatter(index * 3 + 2) ** 2 * backdrop.height * 0.8
            opacity: 0.08 + backdrop.scatter(index * 3 + 3) * 0.25
        }
        // qmllint enable unqualified
    }
}

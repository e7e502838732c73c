import QtQuick
import Taleon.Scene
import Taleon.Kit

// Two pools of coloured light on the night sky.
Panel {
    id: root

    Glow { x: -520; y: -380; width: 1400; color: Theme.violet; strength: 0.3 }
    Glow { x: root.width - 760; y: root.height - 900; width: 1400; color: Theme.rose; strength: 0.14 }
}

import QtQuick
import Taleon.Scene
import Taleon.Kit

DialogRoot {
    startScale: 1

    Scrim { color: "transparent" }
    Backdrop {}
    Glow { anchors.horizontalCenter: parent.horizontalCenter; y: -500; width: 1800; color: Theme.violet; strength: 0.7 }
}

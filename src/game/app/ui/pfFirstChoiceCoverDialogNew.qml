import QtQuick
import Taleon.Scene
import Taleon.Kit

Panel {
    blocksInput: true

    Backdrop { opacity: motion.current === "close" ? 1 : motion.shown; stars: 60 }
    Glow { anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top } width: 1900; color: Theme.violet; strength: 0.5; opacity: motion.shown }
    Attach { type: "FullAreaResizerComponent" }
    OpenClose { id: motion; closeTrigger: "close"; openDuration: Theme.slow / 1000 }
}

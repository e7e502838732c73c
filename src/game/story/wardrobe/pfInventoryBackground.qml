import QtQuick
import Taleon.Scene
import Taleon.Kit

Panel {
    opacity: motion.shown

    Panel { name: "Room" }
    // Keeps the room behind the figure, and the buttons readable.
    Shade { anchors { fill: parent; margins: -Theme.bleed } topOpacity: 0.36; bottomOpacity: 0.2 }
    OpenClose { id: motion; autoOpen: false; openTrigger: "Show"; closeTrigger: "Fade"; closeDuration: Theme.normal / 1000 }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// An overlay that fades in. It takes no touches: a tap on it moves the story on.
Panel {
    readonly property alias shown: motion.shown

    opacity: motion.shown

    OpenClose { id: motion; openDuration: Theme.slow / 1000 }
}

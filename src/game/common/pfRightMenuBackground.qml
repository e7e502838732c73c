import QtQuick
import Taleon.Scene
import Taleon.Kit

Panel {
    Panel { name: "GeneralContainer"; blocksInput: true; sizeDelta: Qt.point(0, 2 * Theme.bleed); Backdrop {} }
    OpenClose { openDuration: 0; closeDuration: 0 }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Panel {
    id: root

    VBox {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: (1 - motion.shown) * 80
        width: Math.min(root.width, 1080) - 2 * Theme.margin
        opacity: motion.shown

        Title { text: "#chooseGenreStartBooks"; font.pixelSize: 88 }
        Ornament { Layout.bottomMargin: Theme.gapSmall }
        ScrollList { listName: "Cards"; maxHeight: root.height - 520 }
        ActionButton { name: "OtherTaleonButton"; text: "#otherTaleon"; tone: "clear"; glyph: "library" }
    }
    OpenClose { id: motion; closeState: "CloseBase"; closeTrigger: "close"; openDuration: Theme.slow / 1000 }
}

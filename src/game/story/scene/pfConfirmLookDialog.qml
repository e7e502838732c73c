import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Panel {
    id: root

    Glow { anchors.centerIn: parent; width: 1500; color: Theme.goldLight; strength: 0.35; opacity: motion.shown }
    // A little low, so that the figure's cut edge is off the screen also below a safe area.
    Node { name: "HeroContainer"; anchoredPosition: Qt.point(0, -40); shiftY: 120 * (1 - motion.shown) }
    Shade {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: -120 }
        height: 1000
        opacity: motion.shown
    }
    VBox {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 90 }
        width: 980
        opacity: motion.shown

        Title { text: "#confirmLookTitle" }
        Ornament { Layout.topMargin: -Theme.gapSmall }
        HBox {
            ActionButton { name: "CancelButton"; text: "#cancelLook"; tone: "ink" }
            ActionButton { name: "OkButton"; text: "#okLook" }
        }
    }
    OpenClose { id: motion; openDuration: Theme.slow / 1000 }
}

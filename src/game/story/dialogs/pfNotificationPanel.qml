import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Panel {
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.topBarHeight + Theme.gap - 60 * (1 - motion.shown)
        width: Theme.dialogWidth
        height: Math.max(Theme.touch, line.implicitHeight + 2 * Theme.gap)
        opacity: motion.shown

        Plate { topColor: Theme.alpha(Theme.surface, 0.95); bottomColor: Theme.alpha(Theme.night, 0.95); edgeColor: Theme.gold }
        HBox {
            id: line

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin

            Glyph { glyph: "sparkle"; color: Theme.gold; filled: true }
            Body { name: "Text"; centered: false }
        }
    }
    OpenClose { id: motion; closeState: "anClosed" }
}

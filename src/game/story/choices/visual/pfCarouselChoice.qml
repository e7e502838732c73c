import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Panel {
    id: root

    Panel { name: "Container"; opacity: motion.shown }
    Panel {
        name: "MinimizeGroup"
        opacity: motion.shown * sheet.shown

        Shade {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -Theme.bleed }
            width: 8000
            height: card.height + 2 * Theme.bleed
        }
        // Each is named after the way in which it moves the strip: the next option comes from the right.
        IconButton { name: "pfRightButton"; glyph: "chevronLeft"; size: Theme.touch; anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter } }
        IconButton { name: "pfLeftButton"; glyph: "chevronRight"; size: Theme.touch; anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter } }
        VBox {
            id: card

            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 - 160 * (1 - motion.shown * sheet.shown) }
            width: 1000
            padding: 40
            spacing: 22
            data: Plate { z: -1; radius: Theme.radiusLarge; topColor: Theme.alpha(Theme.surface, 0.92); bottomColor: Theme.alpha(Theme.night, 0.94); edgeColor: Theme.gold }

            Title { name: "QuestionText"; font.pixelSize: Theme.fontHeading - 4; Layout.leftMargin: 60; Layout.rightMargin: 60 }
            HBox { name: "ToolbarDots"; centered: true }
            VBox {
                name: "DescriptionPanel"; spacing: 4

                Body { name: "TitleText"; font.pixelSize: Theme.fontButton; font.weight: Font.DemiBold }
                Body { name: "DescriptionText"; font.pixelSize: Theme.fontSmall + 2; color: Theme.textMuted }
            }
            AnswerBar { name: "AnswerBar"; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 6 }
        }
        OpenClose { id: sheet; openState: "anMinimizeShow"; closeState: "anMinimizeHide"; openTrigger: "Show"; closeTrigger: "Hide" }
    }
    IconButton {
        name: "pfDownButton"; glyph: "chevronDown"; tone: "ink"; size: 84
        x: card.x + card.width - width - 8; y: card.y - height / 2
        opacity: motion.shown * sheet.shown
    }
    IconButton {
        name: "pfUpButton"; glyph: "chevronUp"; tone: "gold"; size: Theme.touch; active: false
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
    }
    Panel { name: "DiamondsContainer"; opacity: motion.shown }
    OpenClose { id: motion; closeState: "closed"; openDuration: Theme.slow / 1000; closeDuration: 0.25 }
}

import QtQuick
import Taleon.Scene
import Taleon.Kit

// A text panel that unfolds from under a top strip. What is declared inside is the strip.
Panel {
    id: root

    default property alias strip: top.data
    // Where the panel's top edge is, below the middle of the screen.
    property real drop
    property color edgeColor: Theme.gold
    property alias font: question.font
    property alias textAlignment: question.horizontalAlignment

    Node {
        id: bottom

        name: "BottomPanel"
        x: (root.width - width) / 2
        y: Math.min(root.height / 2 + root.drop, root.height - height - 150)
        width: 1000
        height: 273

        Item {
            anchors.fill: parent
            opacity: unfolding.shown
            transform: Scale { yScale: 0.55 + 0.45 * unfolding.shown }

            BubbleShadow { radius: Theme.radius }
            Plate { topColor: Theme.alpha(Theme.surface, 0.93); bottomColor: Theme.alpha(Theme.night, 0.93); edgeColor: root.edgeColor }
            Plate { anchors.margins: 12; radius: Theme.radius - 10; tone: "clear"; edgeWidth: 2; edgeColor: Theme.alpha(root.edgeColor, 0.22) }
        }
        StoryText { id: question; name: "Question"; anchors { fill: parent; leftMargin: 56; rightMargin: 56; topMargin: 22 } color: Theme.text }
        StoryText { name: "FakeText"; active: false; width: question.width; font: question.font }
        OpenClose { id: unfolding; autoOpen: false; openState: "anOpenBottomPanel"; closeState: "anCloseBottomPanel"; openDuration: 0.24; closeDuration: 0.14 }
    }
    Node {
        id: top

        name: "TopPanel"
        anchors { horizontalCenter: bottom.horizontalCenter; verticalCenter: bottom.top }
        opacity: crest.shown
        scale: 0.7 + 0.3 * crest.shown

        OpenClose { id: crest; autoOpen: false; openState: "anOpenTopPanel"; closeState: "anCloseTopPanel"; closeDuration: 0.08 }
    }
}

import QtQuick
import Taleon.Scene
import Taleon.Kit

// Code slides "Bubble" and "ActorPanel" along x, and sets the heights of "Phrase" and "ThinkPhrase".
Panel {
    id: root

    // For a speaker on the right.
    property bool mirrored
    // 0 to 1, as the bubble opens.
    property real shown
    // The top of the thought bubble's rectangle holds the dots that lead up to the thinker.
    readonly property real trailHeight: 140
    readonly property real bubbleHeight: thought.active ? thought.height - trailHeight : speech.height

    component Opening: AnimatorState {
        id: opening

        required property Item panel

        duration: 0.316
        Track { target: opening.panel; property: "shown"; from: 0; to: 1 }
    }
    component Closing: AnimatorState {
        id: closing

        required property Item panel

        duration: 0.316
        Track { target: closing.panel; property: "shown"; from: 1; to: 0; end: 0.7; easing: Easing.InOutQuad }
    }

    Node {
        name: "ActorPanel"
        active: false
        sizeDelta: Qt.point(1024, 2048)

        // A closer shot, with the head where it was. A tall screen has enlarged the figure already.
        Node { name: "ActorContainer"; scale: Math.max(1.12, Math.min(1.2, 2400 / root.height)); shiftY: 700 * (scale - 1); anchors.centerIn: parent }
    }
    Node {
        name: "Bubble"
        active: false
        sizeDelta: Qt.point(980, 0)

        Item {
            id: body

            // It stands lower on a tall screen, and rises where its answers would not fit below it.
            y: Math.min(root.height * 0.8 - 1412, root.height / 2 - root.y - 44 - height - answers.implicitHeight - answers.anchors.topMargin)
            width: parent.width
            height: root.bubbleHeight
            opacity: root.shown
            scale: 0.9 + 0.1 * root.shown
            transformOrigin: Item.Top

            Node {
                id: speech

                name: "Phrase"
                width: body.width
                height: 268

                BubbleShadow { radius: 48 }
                Plate { tone: "parchment"; radius: 48; edgeColor: Theme.goldDark; edgeWidth: 4 }
                Picture {
                    x: root.mirrored ? speech.width - 520 - width : 520
                    y: 8 - height
                    width: 100
                    height: 80
                    source: "txSpeechTail"
                    transform: Scale { origin.x: 50; xScale: root.mirrored ? -1 : 1 }
                }
                NameStrip { x: root.mirrored ? speech.width - 44 - width : 44; y: -52; tone: root.mirrored ? "ink" : "rose" }
            }
            Node {
                id: thought

                name: "ThinkPhrase"
                active: false
                y: -root.trailHeight
                width: body.width
                height: 421

                Item {
                    anchors { fill: parent; topMargin: root.trailHeight }

                    BubbleShadow { radius: 110 }
                    ThoughtPlate { radius: 110 }
                }
                Repeater {
                    model: [Qt.rect(620, 68, 58, 58), Qt.rect(594, 16, 40, 40), Qt.rect(568, -20, 26, 26)]

                    Item {
                        required property rect modelData

                        x: modelData.x; y: modelData.y; width: modelData.width; height: modelData.height

                        ThoughtPlate { radius: width / 2 }
                    }
                }
            }
            StoryText {
                id: description

                name: "Description"
                font.weight: Font.Medium
                anchors { fill: parent; leftMargin: 60; rightMargin: 60; topMargin: 14 }
                color: thought.active ? Theme.raised : Theme.textDark
                horizontalAlignment: thought.active ? Text.AlignHCenter : Text.AlignLeft
            }
            StoryText { name: "FakeText"; active: false; width: description.width; font.weight: description.font.weight }
        }
        VBox {
            id: answers

            name: "BubblesContainer"
            anchors { top: body.bottom; topMargin: 28; horizontalCenter: body.horizontalCenter }
            width: body.width - 40
            spacing: Theme.gapSmall
        }
    }
    Animator {
        AnimatorState { name: "hidden" }
        Opening { name: "anOpen"; panel: root }
        Opening { name: "anOpenActor"; panel: root }
        Opening { name: "anOpenThought"; panel: root }
        Closing { name: "anClose"; panel: root }
        Closing { name: "anCloseActor"; panel: root }
        Closing { name: "anCloseThought"; panel: root }
    }
}

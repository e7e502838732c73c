import QtQuick
import Taleon.Scene
import Taleon.Kit

// The editor's ruler of a phrase: the text of an actor's bubble (pfActorBubblePanel's "Description"), as wide as the
// bubble's 980 units less its margins of 60, on the grid of 67 units to a line. Keep it with that bubble.
Node {
    width: 980 - 2 * 60
    height: 67

    StoryText { name: "Text"; width: parent.width; font.weight: Font.Medium }
}

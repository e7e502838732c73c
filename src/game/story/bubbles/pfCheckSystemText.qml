import QtQuick
import Taleon.Scene
import Taleon.Kit

// The editor's ruler of a system text: the text of a system window (NarrationPanel's "Question"), as wide as its 1000
// units less its margins of 56, on the grid of 67 units to a line. Keep it with that panel.
Node {
    width: 1000 - 2 * 56
    height: 67

    StoryText { name: "Text"; width: parent.width }
}

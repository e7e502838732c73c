import QtQuick
import Taleon.Scene
import Taleon.Kit

// A story's text, on the grid of 67 units to a line by which bubbles are sized.
Label {
    color: Theme.textDark
    font.family: Theme.sans
    font.pixelSize: 46
    // Typing splits the text, and a kerned pair or a ligature that came apart would move the line. Any letter spacing
    // turns ligatures off.
    font.kerning: false
    font.letterSpacing: 0.1
    lineHeightMode: Text.FixedHeight
    lineHeight: 67
    verticalAlignment: Text.AlignVCenter
    translated: false
}

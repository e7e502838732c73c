import QtQuick
import Taleon.Scene
import Taleon.Kit

// A story's text, on the grid of 67 units to a line by which bubbles are sized.
Label {
    color: Theme.textDark
    font.family: Theme.sans
    font.pixelSize: 46
    lineHeightMode: Text.FixedHeight
    lineHeight: 67
    verticalAlignment: Text.AlignVCenter
    translated: false
}

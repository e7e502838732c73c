import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The price on a banner that is a button as a whole.
Chip {
    tone: "gold"
    labelName: "PriceText"
    fontSize: Theme.fontBody - 2
    opacity: text === "" ? 0 : 1
    Layout.alignment: Qt.AlignLeft
}

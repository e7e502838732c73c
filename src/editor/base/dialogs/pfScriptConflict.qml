import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    titleName: "TitleText"
    glyph: "warning"
    // The way out keeps the draft that is open.
    defaultName: "YesButton"
    cancelName: "NoButton"
    frameWidth: Theme.dialogWidth * 1.3

    Body { name: "MessageText" }
    HBox {
        Layout.topMargin: Theme.gapSmall

        ActionButton { name: "NoButton"; labelName: "NoText"; tone: "ink" }
        ActionButton { name: "YesButton"; labelName: "YesText" }
    }
}

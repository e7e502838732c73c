import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    titleName: "TitleText"
    glyph: "warning"
    frameWidth: Theme.dialogWidth * 1.3

    Body { name: "MessageText" }
    HBox {
        Layout.topMargin: Theme.gapSmall

        ActionButton { name: "NoButton"; labelName: "NoText"; tone: "ink" }
        ActionButton { name: "YesButton"; labelName: "YesText" }
    }
}

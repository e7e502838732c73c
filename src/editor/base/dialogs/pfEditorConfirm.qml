import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    titleName: "TitleText"
    glyph: "help"
    defaultName: "YesButton"
    cancelName: "NoButton"

    Body { name: "MessageText" }
    HBox {
        Layout.topMargin: Theme.gapSmall

        ActionButton { name: "NoButton"; text: "#no"; tone: "ink" }
        ActionButton { name: "YesButton"; text: "#yes" }
    }
}

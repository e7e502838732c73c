import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    titleName: "TitleText"
    glyph: "help"
    defaultName: "YesButton"
    cancelName: "NoButton"
    frameWidth: Theme.dialogWidth * 1.4

    ScrollList {
        maxHeight: 900
        Layout.fillWidth: true

        Body { name: "MessageText"; centered: false; Layout.fillWidth: true }
    }
    HBox {
        Layout.topMargin: Theme.gapSmall

        ActionButton { name: "NoButton"; text: "#no"; tone: "ink" }
        ActionButton { name: "YesButton"; text: "#yes" }
    }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A question with two answers and a way out: Cancel, and the close button that Escape presses.
DialogFrame {
    titleName: "TitleText"
    glyph: "help"
    closeName: "CloseButton"
    defaultName: "YesButton"
    // Room for three answers side by side, in every language.
    frameWidth: 1280

    Body { name: "MessageText" }
    HBox {
        Layout.topMargin: Theme.gapSmall

        ActionButton { name: "CancelButton"; text: "#questionCancel"; tone: "ink" }
        ActionButton { name: "NoButton"; text: "#no"; tone: "ink" }
        ActionButton { name: "YesButton"; text: "#yes" }
    }
}

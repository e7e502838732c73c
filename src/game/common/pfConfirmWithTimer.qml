import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    titleName: "TitleText"
    glyph: "warning"
    accent: Theme.danger

    Body { name: "MessageText" }
    HBox {
        Layout.topMargin: Theme.gapSmall

        ActionButton { name: "noButton"; text: "#no"; tone: "ink" }
        ActionButton {
            name: "yesButton"; text: "#yes"; labelName: "YesButtonText"; tone: "danger"

            HBox {
                name: "TimeProgressbar"; centered: true

                Glyph { glyph: "clock"; size: 50 }
                Strong { name: "TimeText" }
            }
        }
    }
}

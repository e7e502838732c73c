import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    titleName: "TitleText"
    glyph: "offline"

    Body { name: "MessageText" }
    HBox {
        Layout.topMargin: Theme.gapSmall

        ActionButton { name: "CancelButton"; text: "#close"; tone: retry.active ? "ink" : "gold" }
        ActionButton { id: retry; name: "RetryButton"; text: "#retry" }
    }
}

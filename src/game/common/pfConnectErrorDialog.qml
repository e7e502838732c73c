import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    // A server that answers busy or failing is there to hear: only one out of reach is shown offline.
    property bool reachable

    titleName: "TitleText"
    glyph: reachable ? "info" : "offline"

    Body { name: "MessageText" }
    HBox {
        Layout.topMargin: Theme.gapSmall

        ActionButton { name: "CancelButton"; text: "#close"; tone: retry.active ? "ink" : "gold" }
        ActionButton { id: retry; name: "RetryButton"; text: "#retry" }
    }
}

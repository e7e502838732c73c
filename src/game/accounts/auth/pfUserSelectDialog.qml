import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    title: "#userSelectTitle"; glyph: "profile"

    HBox {
        ActionButton { name: "User1Button"; text: "1"; tone: "ink" }
        ActionButton { name: "User2Button"; text: "2"; tone: "ink" }
    }
    HBox {
        ActionButton { name: "User3Button"; text: "3"; tone: "ink" }
        ActionButton { name: "User4Button"; text: "4"; tone: "ink" }
    }
    ActionButton { name: "DeviceIdButton"; text: "#userSelectDevice"; glyph: "device" }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    title: "#systemSettingsTitle"; titleName: "TitleText"; glyph: "info"

    Body { name: "MessageText"; text: "#systemSettingsMessage" }
    HBox {
        ActionButton { name: "noButton"; labelName: "TextNo"; text: "#no"; tone: "ink" }
        ActionButton { name: "yesButton"; labelName: "TextYes"; text: "#yes" }
    }
}

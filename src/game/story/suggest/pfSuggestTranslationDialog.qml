import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    title: "#suggestTitle"; glyph: "globe"; closeName: "prCloseButtonNew"

    TextField { name: "EnterText"; lines: 7 }
    ActionButton { name: "SendButton"; text: "#suggestSend" }
}

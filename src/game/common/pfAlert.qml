import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    titleName: "TitleText"
    glyph: "info"

    Body { name: "MessageText" }
    ActionButton { name: "OkButton"; text: "#ok"; Layout.topMargin: Theme.gapSmall }
}

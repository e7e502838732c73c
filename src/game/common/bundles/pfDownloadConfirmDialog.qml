import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    titleName: "TitleText"
    closeName: "noButton"
    glyph: "download"

    Body { name: "MessageText" }
    ActionButton { name: "yesButton"; text: "#downloadNow"; Layout.topMargin: Theme.gapSmall }
}

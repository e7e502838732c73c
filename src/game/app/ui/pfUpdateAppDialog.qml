import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    title: "#updateAppTitle"
    emblem: "star"

    Body { text: "#versionExpired" }
    ActionButton { name: "UpdateButton"; text: "#updateAppButton"; glyph: "download"; Layout.topMargin: Theme.gapSmall }
}

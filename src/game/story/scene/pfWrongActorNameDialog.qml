import QtQuick
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    title: "#actorNameErrorTitle"; glyph: "edit"; dimmed: true; openState: "anOpenDefault"

    Body { text: "#actorNameErrorMessage" }
    ActionButton { name: "OkButton"; text: "#ok" }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    title: "#settingSocialNetTitle"; glyph: "chat"

    Body { text: "#socialNetInviteVK" }
    ActionButton { name: "VkButton"; text: "#settingSocialNetGo"; glyph: "link" }
    ActionButton { name: "ContinueButton"; text: "#close"; tone: "clear" }
}

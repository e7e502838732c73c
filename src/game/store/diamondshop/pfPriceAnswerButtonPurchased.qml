import QtQuick
import Taleon.Scene
import Taleon.Kit

ActionButton {
    tone: "mint"
    glyph: "check"
    labelName: "Text"
}

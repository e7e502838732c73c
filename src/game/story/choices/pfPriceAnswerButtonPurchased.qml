import QtQuick
import Taleon.Scene
import Taleon.Kit

AnswerButton {
    tone: "mint"; glyph: "check"; glyphColor: textColor
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    title: "#restart"; glyph: "replay"; closeName: "CloseButton"

    Body { text: "#restartDescription" }
    RepeatChapterButton {}
    ActionButton { name: "RepeatBookButton"; text: "#restartBook"; tone: "ink" }
}

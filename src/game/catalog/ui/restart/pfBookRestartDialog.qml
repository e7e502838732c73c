import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    titleName: "Title"; emblem: "book"; closeName: "CloseButton"

    Body { name: "Description" }
    RepeatChapterButton {}
    ActionButton { name: "RepeatBookButton"; text: "#restartBook"; tone: "ink" }
}

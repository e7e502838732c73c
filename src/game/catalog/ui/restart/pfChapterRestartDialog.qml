import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    titleName: "Title"; emblem: "star"; closeName: "CloseButton"

    Body { text: "#chapterFinishedDescription" }
    ActionButton { name: "ContinueButton"; text: "#continueButton" }
    RepeatChapterButton { tone: "ink" }
}

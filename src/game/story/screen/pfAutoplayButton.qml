import QtQuick
import Taleon.Scene
import Taleon.Kit

Panel {
    VBox {
        anchors { right: parent.right; top: parent.top; rightMargin: Theme.gapSmall; topMargin: 300 }
        width: Theme.touch
        spacing: 0

        IconButton { name: "AutoplayNormalButton"; glyph: "play" }
        IconButton { name: "AutoplayFastButton"; glyph: "forward" }
        IconButton { name: "AutoplayPauseButton"; glyph: "pause" }
        IconButton {
            name: "AutoplayToOptionButton"

            Picture { name: "OptionButton"; anchors.centerIn: parent; width: 100; height: 100; source: "txAutoplayRing" }
            Picture { name: "OptionCrossIcon"; anchors.centerIn: parent; width: 56; height: 56; source: "txAutoplayFork" }
        }
    }
}

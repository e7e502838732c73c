import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

RewardFrame {
    title: "Congratulations!"; emblem: "diamond"; openState: "anOpen"; dimmed: true

    Strong { text: "+25"; font.pixelSize: Theme.fontDisplay }
    Body { text: "Your reward for the chapter" }
    ActionButton { text: "Double it"; tone: "mint"; glyph: "ad" }
    ActionButton { text: "Take"; tone: "clear" }
}

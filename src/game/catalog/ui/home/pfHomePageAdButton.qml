import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

FloatingButton {
    emblem: "video"; accent: Theme.mint

    FloatingTimer { tone: "mint" }
}

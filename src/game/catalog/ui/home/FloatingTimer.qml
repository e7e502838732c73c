import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Chip {
    name: "TimerPanel"; labelName: "TimerText"; active: false
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
    fontSize: Theme.fontTiny - 4
}

import QtQuick
import Taleon.Scene
import Taleon.Kit

Panel {
    Chip { anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gapSmall } tone: "glass"; glyph: "edit"; labelName: "LineNumber" }
}

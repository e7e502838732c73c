import QtQuick
import Taleon.Scene
import Taleon.Kit

NarrationPanel {
    drop: -160
    edgeColor: Theme.sky

    NameStrip { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.verticalCenter; bottomMargin: -26 } tone: "violet"; visible: text !== "" }
}

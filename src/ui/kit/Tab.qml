import QtQuick
import Taleon.Scene
import Taleon.Kit

// A pill that is gold while it is on.
Toggle {
    id: root

    property alias text: caption.text
    property alias labelName: caption.name

    implicitWidth: caption.implicitWidth + 80
    implicitHeight: Theme.touch

    Plate { tone: root.checked ? "gold" : "ink"; radius: height / 2; anchors { topMargin: 16; bottomMargin: 16 } }
    Strong { id: caption; anchors.fill: parent; font.pixelSize: Theme.fontSmall + 2; color: root.checked ? Theme.textDark : Theme.text }
}

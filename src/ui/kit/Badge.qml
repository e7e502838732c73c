import QtQuick
import Taleon.Scene
import Taleon.Kit

// The rose dot, or count, on its parent's top right corner that says something is new.
Node {
    property alias text: count.text
    property alias labelName: count.name

    anchors { top: parent.top; right: parent.right; margins: 4 }
    width: Math.max(height, count.implicitWidth + 22)
    height: count.text === "" ? 32 : 48

    Plate { tone: "rose"; radius: height / 2 }
    Strong { id: count; anchors.centerIn: parent; font.pixelSize: Theme.fontTiny }
}

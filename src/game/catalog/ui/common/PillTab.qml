import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A tab whose two looks code switches by hand.
TapArea {
    implicitWidth: caption.implicitWidth + 80
    implicitHeight: Theme.touch

    Node { name: "NotSelected"; anchors { fill: parent; topMargin: 16; bottomMargin: 16 } Plate { tone: "ink"; radius: height / 2 } }
    Node { id: selected; name: "Selected"; active: false; anchors { fill: parent; topMargin: 16; bottomMargin: 16 } Plate { tone: "gold"; radius: height / 2 } }
    Strong { id: caption; name: "LabelTC"; anchors.fill: parent; font.pixelSize: Theme.fontSmall + 2; color: selected.active ? Theme.textDark : Theme.text }
}

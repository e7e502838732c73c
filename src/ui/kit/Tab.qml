import QtQuick
import Taleon.Scene
import Taleon.Kit

// A pill that is gold while it is on.
Toggle {
    id: root

    property alias text: caption.text
    property alias labelName: caption.name
    // The keyboard's focus is on it: Tab on an editor's screen moves it, and Return chooses the tab.
    property bool keyFocus: false

    implicitWidth: caption.implicitWidth + 80
    implicitHeight: Theme.touch

    Plate { tone: root.checked ? "gold" : "ink"; radius: height / 2; anchors { topMargin: 16; bottomMargin: 16 } }
    FocusRing { visible: root.keyFocus; anchors { topMargin: 16 - spread; bottomMargin: 16 - spread } }
    Strong { id: caption; anchors.fill: parent; font.pixelSize: Theme.fontSmall + 2; color: root.checked ? Theme.textDark : Theme.text }
}

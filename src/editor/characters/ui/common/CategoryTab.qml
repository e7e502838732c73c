import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A category of a character editor's catalogue: a pill, gold while chosen, that the keys ring and choose as a click
// does.
Toggle {
    id: root

    property alias text: label.text
    property bool keyFocus: false

    implicitWidth: Math.max(200, label.implicitWidth + 56)
    implicitHeight: 92
    Layout.fillWidth: true

    Plate { tone: root.checked ? "gold" : "ink"; radius: height / 2 }
    Body { id: label; anchors.centerIn: parent; font.pixelSize: Theme.fontSmall; color: root.checked ? Theme.textDark : Theme.text }
    FocusRing { visible: root.keyFocus }
}

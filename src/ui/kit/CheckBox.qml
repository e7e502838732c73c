import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A box to tick, with its text.
Toggle {
    id: root

    property alias text: caption.text
    property alias labelName: caption.name
    // The keyboard's focus is on it: a form that walks its controls by keys sets it, and Space ticks it.
    property bool keyFocus: false

    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(Theme.touch, row.implicitHeight)
    Layout.fillWidth: true

    RowLayout {
        id: row

        anchors.fill: parent
        spacing: 24

        Item {
            implicitWidth: 64
            implicitHeight: 64

            FocusRing { visible: root.keyFocus; radius: 16 + spread }
            Plate { tone: root.checked ? "gold" : "ink"; radius: 16 }
            Glyph { anchors.centerIn: parent; visible: root.checked; glyph: "check"; size: 44; weight: 3; color: Theme.textDark }
        }
        Body { id: caption; centered: false }
    }
}

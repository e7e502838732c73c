import QtQuick
import QtQuick.Layouts
import Taleon.Kit

// The button that shows how much of a currency the player has.
TapArea {
    id: root

    property alias emblem: icon.emblem
    property alias text: amount.text
    property alias labelName: amount.name
    property bool showsPlus: true

    implicitWidth: Math.max(200, row.implicitWidth + 28)
    implicitHeight: Theme.touch

    Plate { tone: "glass"; radius: height / 2; anchors { topMargin: 18; bottomMargin: 18 } }
    RowLayout {
        id: row

        anchors { fill: parent; leftMargin: 12; rightMargin: 16 }
        spacing: 12

        Emblem { id: icon; emblem: "diamond"; size: 66 }
        Strong { id: amount; font.pixelSize: Theme.fontBody - 2; Layout.rightMargin: root.showsPlus ? 0 : 12 }
        Item {
            visible: root.showsPlus
            implicitWidth: 52
            implicitHeight: 52
            Layout.alignment: Qt.AlignRight

            Plate { tone: "gold"; radius: 26; edgeWidth: 0 }
            Glyph { anchors.centerIn: parent; glyph: "plus"; size: 36; weight: 3; color: Theme.textDark }
        }
    }
}

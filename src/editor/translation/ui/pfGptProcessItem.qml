import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// One run: whether it still goes on, its name, its details and, once it has ended, its removal.
Node {
    implicitHeight: 110
    Layout.fillWidth: true

    CardPlate { anchors.fill: parent }
    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gapSmall; rightMargin: Theme.gapSmall }
        spacing: Theme.gapSmall

        Node {
            implicitWidth: 64; implicitHeight: 64
            Spinner { name: "StateLoad"; size: 56; anchors.centerIn: parent }
            Glyph { name: "StateCompleted"; active: false; glyph: "check"; color: Theme.gold; size: 56; anchors.centerIn: parent }
        }
        Body { name: "ProcessName"; centered: false; maximumLineCount: 1; elide: Text.ElideRight; Layout.fillWidth: true }
        IconButton { name: "DetailsButton"; glyph: "eye"; size: 90 }
        IconButton { name: "RemoveButton"; glyph: "trash"; size: 90; active: false }
    }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A book of the offer form: its id and title, with the button that adds it or takes it out. The row is as tall as the
// button, so that the ring around it is never cut off by the list's edge.
RowNode {
    implicitHeight: 120
    fillsWidth: true
    Layout.fillWidth: true
    spacing: Theme.gapSmall

    data: CardPlate { anchors.fill: parent; z: -1 }

    Strong { name: "IdText"; Layout.preferredWidth: 150; Layout.fillWidth: false; Layout.leftMargin: Theme.gapSmall }
    Body { name: "BookNameText"; centered: false; maximumLineCount: 1; elide: Text.ElideRight; Layout.fillWidth: true }
    IconButton { name: "AddButton"; glyph: "plus"; size: 96; tone: "ink"; Layout.rightMargin: Theme.gapSmall }
    IconButton { name: "RemoveButton"; glyph: "minus"; size: 96; tone: "ink"; Layout.rightMargin: Theme.gapSmall }
}

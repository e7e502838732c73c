import QtQuick
import QtQuick.Layouts
import Taleon.Kit

// A folder of the catalogue.
TapArea {
    id: root

    implicitWidth: 300
    implicitHeight: 120

    Plate { radius: Theme.radiusSmall; topColor: root.hovered ? Theme.outline : Theme.raised; bottomColor: Theme.surface }
    RowLayout {
        anchors { fill: parent; leftMargin: 20; rightMargin: 20 }
        spacing: 16

        Glyph { glyph: "library"; size: 48; color: Theme.gold }
        Body { name: "CategoryName"; centered: false; maximumLineCount: 1; elide: Text.ElideRight; font.pixelSize: Theme.fontSmall; Layout.fillWidth: true }
    }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// One element of a background in the element dialog: a step towards shown, its name, a step towards hidden.
Node {
    implicitWidth: 560
    implicitHeight: Theme.touch
    Layout.fillWidth: true

    Plate { tone: "ink"; radius: Theme.radiusSmall }
    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gapSmall; rightMargin: Theme.gapSmall }
        spacing: Theme.gapSmall

        IconButton { name: "LeftButton"; glyph: "chevronLeft"; size: 96; tone: "ink" }
        Body { name: "Name"; centered: true; elide: Text.ElideRight; maximumLineCount: 1; Layout.fillWidth: true }
        IconButton { name: "RightButton"; glyph: "chevronRight"; size: 96; tone: "ink" }
    }
}

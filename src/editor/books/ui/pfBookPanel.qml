import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// One book of the book screen: its banner, its title and whether it is published.
Node {
    // The keyboard's ring, which the screen's arrow keys and Tab move from tile to tile.
    property bool keyFocus: false

    implicitWidth: 720
    implicitHeight: 470

    CardPlate {}
    Cover {
        name: "ImageContainer"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gapSmall }
        height: 340
        placeholderGlyph: "book"
    }
    RowLayout {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall }
        height: 96
        spacing: Theme.gapSmall

        Glyph { name: "StatusImage"; glyph: "edit"; size: 56; color: Theme.textMuted }
        // A little smaller than a heading, so that most titles fit beside the two icons.
        Heading { name: "TitleText"; font.pixelSize: Theme.fontHeading - 10; elide: Text.ElideRight; maximumLineCount: 1; wrapMode: Text.NoWrap; Layout.fillWidth: true }
        IconButton { name: "DeleteButton"; glyph: "trash"; tone: "danger"; size: 90; active: false }
    }
    FocusRing { visible: parent.keyFocus; radius: Theme.radius + spread }
}

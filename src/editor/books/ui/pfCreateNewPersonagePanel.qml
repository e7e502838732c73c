import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The first cell of a cast: a new character.
Node {
    // The keyboard's ring, which the screen's arrow keys and Tab move from tile to tile.
    property bool keyFocus: false

    implicitWidth: 580
    implicitHeight: 900

    CardPlate { sunken: true }
    ColumnLayout {
        anchors.centerIn: parent
        spacing: Theme.gapSmall

        Glyph { glyph: "plus"; size: 140; color: Theme.gold; Layout.alignment: Qt.AlignHCenter }
        Heading { text: "#eNewCharacter"; Layout.alignment: Qt.AlignHCenter }
    }
    FocusRing { visible: parent.keyFocus; radius: Theme.radius + spread }
}

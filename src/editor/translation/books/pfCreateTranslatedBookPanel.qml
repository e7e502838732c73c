import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The tile of the book screen that assembles a translated book.
Node {
    // The keyboard's ring, which the screen's arrow keys and Tab move from tile to tile.
    property bool keyFocus: false

    implicitWidth: 720
    implicitHeight: 470

    CardPlate { sunken: true }
    ColumnLayout {
        anchors.centerIn: parent
        spacing: Theme.gapSmall

        Glyph { glyph: "globe"; size: 140; color: Theme.gold; Layout.alignment: Qt.AlignHCenter }
        Heading { text: "#translatedBookNew"; Layout.alignment: Qt.AlignHCenter }
    }
    FocusRing { visible: parent.keyFocus; radius: Theme.radius + spread }
}

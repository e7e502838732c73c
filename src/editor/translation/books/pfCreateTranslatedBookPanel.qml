import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The tile of the book screen that assembles a translated book.
Node {
    implicitWidth: 720
    implicitHeight: 470

    CardPlate { sunken: true }
    ColumnLayout {
        anchors.centerIn: parent
        spacing: Theme.gapSmall

        Glyph { glyph: "globe"; size: 140; color: Theme.gold; Layout.alignment: Qt.AlignHCenter }
        Heading { text: "#translatedBookNew"; Layout.alignment: Qt.AlignHCenter }
    }
}

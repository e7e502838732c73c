import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

TapArea {
    Layout.fillWidth: true
    implicitHeight: Theme.touch

    HBox {
        anchors.fill: parent

        Glyph { glyph: "trash"; color: Theme.danger; size: 54; Layout.margins: 9 }
        Body { name: "DeleteAccountText"; text: "#removeAccount"; color: Theme.danger; centered: false; lineHeight: 1 }
    }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// One clip of the music picker: its name, play or stop, and choose.
Node {
    implicitWidth: 2800
    implicitHeight: Theme.touch + Theme.gapSmall
    Layout.fillWidth: true

    Plate { tone: "ink"; radius: Theme.radiusSmall }
    HBox {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gap

        Glyph { glyph: "music"; size: 56; color: Theme.textMuted }
        Body { name: "TitleText"; centered: false; elide: Text.ElideRight; maximumLineCount: 1; Layout.fillWidth: true }
        IconButton { name: "PlayButton"; glyph: "play"; size: Theme.touch }
        IconButton { name: "StopButton"; glyph: "pause"; size: Theme.touch }
        ActionButton { name: "SelectButton"; text: "#contentChoose"; compact: true; Layout.fillWidth: false }
    }
}

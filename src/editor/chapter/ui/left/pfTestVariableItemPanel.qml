import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// One play-test value: its name, the value, and the delete button.
Node {
    implicitHeight: 100
    Layout.fillWidth: true

    CardPlate { anchors.fill: parent }
    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gapSmall / 2 }
        spacing: Theme.gapSmall

        Body { name: "TitleText"; centered: false; maximumLineCount: 1; elide: Text.ElideRight; Layout.fillWidth: true }
        TextField { name: "ValueText"; implicitHeight: 84; padding: Theme.gapSmall; Layout.fillWidth: false; Layout.preferredWidth: 220; opacity: interactable ? 1 : Theme.disabledOpacity; Attach { type: "TextInput" } }
        IconButton { name: "DeleteButton"; glyph: "trash"; size: 72 }
    }
}

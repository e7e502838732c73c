import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The "*saveCutscene" row: the background kept as a picture, with its elements, and the group it is kept in.
Panel {
    ScrollList {
        name: "Scroll"
        anchors.fill: parent
        maxHeight: 100000
        showsBar: true
        spacing: Theme.gapSmall

        Heading { text: "#cutsceneTitle" }
        HBox {
            spacing: Theme.gapSmall

            Body { name: "BackgroundText"; centered: false; elide: Text.ElideRight; maximumLineCount: 1; Layout.fillWidth: true }
            ActionButton { name: "ElementsButton"; text: "#backgroundElements"; tone: "ink"; compact: true; Layout.fillWidth: false }
            ActionButton { name: "ChangeButton"; text: "#panelChange"; tone: "ink"; compact: true; Layout.fillWidth: false }
        }
        BackgroundPreviewBox {}
        Caption { text: "#cutsceneGroup"; centered: false }
        TextField { name: "GroupInput"; placeholder: "#cutsceneGroupHint"; Attach { type: "TextInput" } }
    }
}

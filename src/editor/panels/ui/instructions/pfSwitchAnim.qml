import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The "*switchAnim" row: the animated background and the animation it switches to.
Panel {
    ScrollList {
        name: "Scroll"
        anchors.fill: parent
        maxHeight: 100000
        showsBar: true
        spacing: Theme.gapSmall

        Heading { text: "#switchAnimTitle" }
        HBox {
            spacing: Theme.gapSmall

            Body { name: "BackgroundText"; centered: false; elide: Text.ElideRight; maximumLineCount: 1; Layout.fillWidth: true }
            ActionButton { name: "ChangeButton"; text: "#panelChange"; tone: "ink"; compact: true; Layout.fillWidth: false }
        }
        BackgroundPreviewBox {}
        Caption { text: "#switchAnimAnimation"; centered: false }
        TextField { name: "AnimInput"; placeholder: "#switchAnimHint"; Attach { type: "TextInput" } }
    }
}

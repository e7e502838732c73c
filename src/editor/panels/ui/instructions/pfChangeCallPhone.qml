import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The "*callphone" row: the caller and the one called, the background behind them, and whether the call comes in.
Panel {
    ScrollList {
        name: "Scroll"
        anchors.fill: parent
        maxHeight: 100000
        showsBar: true
        spacing: Theme.gapSmall

        Heading { text: "#callPhoneTitle" }
        Caption { text: "#callPhoneLeft"; centered: false }
        Select { name: "LeftActorDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
        Caption { text: "#callPhoneRight"; centered: false }
        Select { name: "RightActorDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
        HBox {
            Body { text: "#callPhoneIncoming"; centered: false; Layout.fillWidth: true }
            Switch { name: "IsIncomingToggle" }
        }
        Caption { text: "#callPhoneBackground"; centered: false }
        HBox {
            spacing: Theme.gapSmall

            Body { name: "Text"; centered: false; elide: Text.ElideRight; maximumLineCount: 1; Layout.fillWidth: true }
            ActionButton { name: "ChangeButton"; text: "#panelChange"; tone: "ink"; compact: true; Layout.fillWidth: false }
        }
        Node {
            Layout.fillWidth: true
            Layout.preferredHeight: width * 9 / 16
            clip: true

            Picture { name: "ImagePreview"; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
            Node { name: "AnimPrefabContainer"; anchors.fill: parent }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The "*twitch" row: whose stream, its title, views and viewers, and the reader's subscription. A counter below
// zero is left out of the row.
Panel {
    ScrollList {
        name: "Scroll"
        anchors.fill: parent
        maxHeight: 100000
        showsBar: true
        spacing: Theme.gapSmall

        Heading { text: "#twitchTitle" }
        Caption { text: "#videoOwner"; centered: false }
        Select { name: "CharacterDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
        Caption { text: "#videoTitle"; centered: false }
        TextField { name: "TitleInput"; lines: 2; Attach { type: "TextInput" } }
        Caption { text: "#videoViews"; centered: false }
        NumberInput { inputName: "ViewsInput" }
        Caption { text: "#twitchViewers"; centered: false }
        NumberInput { inputName: "ViewersInput" }
        HBox {
            Body { text: "#videoSubscribed"; centered: false; Layout.fillWidth: true }
            Switch { name: "SubscribedToggle" }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The "*youtube" row: whose video channel, its name and the video's title, the counters, and the reader's
// subscription. A counter below zero is left out of the row.
Panel {
    ScrollList {
        name: "Scroll"
        anchors.fill: parent
        maxHeight: 100000
        showsBar: true
        spacing: Theme.gapSmall

        Heading { text: "#youtubeTitle" }
        Caption { text: "#videoOwner"; centered: false }
        Select { name: "CharacterDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
        Caption { text: "#youtubeChannel"; centered: false }
        TextField { name: "ChannelInput"; Attach { type: "TextInput" } }
        Caption { text: "#videoTitle"; centered: false }
        TextField { name: "TitleInput"; lines: 2; Attach { type: "TextInput" } }
        Caption { text: "#youtubeLikes"; centered: false }
        NumberInput { inputName: "LikesInput" }
        Caption { text: "#youtubeDislikes"; centered: false }
        NumberInput { inputName: "DislikesInput" }
        Caption { text: "#videoViews"; centered: false }
        NumberInput { inputName: "ViewsInput" }
        HBox {
            Body { text: "#videoSubscribed"; centered: false; Layout.fillWidth: true }
            Switch { name: "SubscribedToggle" }
        }
        Caption { text: "#youtubeSubscribers"; centered: false }
        NumberInput { inputName: "SubscribersInput" }
    }
}

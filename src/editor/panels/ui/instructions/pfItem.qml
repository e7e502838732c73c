import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The "*item" row: the item shown to the reader, its picture, and the heading, name and button of its window.
Panel {
    ScrollList {
        name: "Scroll"
        anchors.fill: parent
        maxHeight: 100000
        showsBar: true
        spacing: Theme.gapSmall

        Heading { text: "#itemTitle" }
        OptionPicked { caption: "#optionItem" }
        Node {
            Layout.fillWidth: true
            Layout.preferredHeight: width * 2 / 3
            clip: true

            Picture { name: "ImagePreview"; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
        }
        Caption { text: "#itemHeading"; centered: false }
        TextField { name: "TitleInput"; Attach { type: "TextInput" } }
        Caption { text: "#itemName"; centered: false }
        TextField { name: "NameInput"; Attach { type: "TextInput" } }
        Caption { text: "#itemButton"; centered: false }
        TextField { name: "ButtonInput"; Attach { type: "TextInput" } }
    }
}

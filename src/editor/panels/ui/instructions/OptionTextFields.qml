import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The title and description that the answer shows.
VBox {
    spacing: Theme.gapSmall
    Layout.fillWidth: true

    Caption { text: "#optionTitle"; centered: false }
    TextField { name: "TitleInput"; Attach { type: "TextInput" } }
    Caption { text: "#optionDescription"; centered: false }
    TextField { name: "DescriptionInput"; lines: 2; Attach { type: "TextInput" } }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    title: "#eProfileTitle"
    glyph: "profile"
    closeName: "CloseButton"
    submitName: "SaveButton"
    keyControls: "EmailInput SaveButton"

    HBox {
        centered: true

        Heading { name: "FirstNameText"; Layout.fillWidth: false }
        Heading { name: "LastNameText"; Layout.fillWidth: false }
    }
    Caption { text: "#eEmailLabel"; centered: false }
    TextField { name: "EmailInput"; placeholder: "#eEmailPlaceholder"; input.inputMethodHints: Qt.ImhEmailCharactersOnly }
    ActionButton { name: "SaveButton"; text: "#eSave"; Layout.topMargin: Theme.gapSmall }
}

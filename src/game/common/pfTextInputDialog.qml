import QtQuick
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    titleName: "TitleText"
    closeName: "CloseButton"
    glyph: "edit"

    VBox {
        name: "TextPanel"

        TextField {
            name: "FieldText"
            horizontalAlignment: TextInput.AlignHCenter
            input.inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        }
    }
    TextField { name: "StandaloneInput"; horizontalAlignment: TextInput.AlignHCenter }
    ActionButton { name: "OkButton"; text: "#ok" }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// No close button: the editor is of no use without a login.
DialogFrame {
    title: "#eLoginTitle"
    glyph: "lock"

    Caption { text: "#eLoginLabel"; centered: false }
    TextField { name: "LoginInput"; placeholder: "#eLoginPlaceholder"; input.inputMethodHints: Qt.ImhNoAutoUppercase }
    Caption { text: "#ePasswordLabel"; centered: false }
    TextField { name: "PassInput"; placeholder: "#ePasswordPlaceholder"; echoMode: TextInput.Password }
    ActionButton { name: "LoginButton"; text: "#eLoginButton"; Layout.topMargin: Theme.gapSmall }
}

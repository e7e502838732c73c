import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The book's characters, from the chapter editor: the book page's cast list.
DialogFrame {
    title: "#charactersDialogTitle"
    glyph: "friends"
    closeName: "CloseButton"
    // Tab walks the cast's tiles and their buttons.
    keyControls: "Container"
    frameWidth: 3400

    Node { name: "Container"; clip: true; Layout.fillWidth: true; Layout.preferredHeight: 1500 }
}

import QtQuick
import Taleon.Kit

// What a list shows in place of rows that it does not have.
VBox {
    property alias glyph: icon.glyph
    property alias text: message.text
    property alias labelName: message.name

    padding: Theme.gapLarge

    Glyph { id: icon; glyph: "book"; size: 160; weight: 1; color: Theme.alpha(Theme.gold, 0.7) }
    Body { id: message; color: Theme.textMuted }
}

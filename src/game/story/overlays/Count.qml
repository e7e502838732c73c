import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A glyph with a number; hidden without one, unless it is to stay.
RowLayout {
    property alias glyph: mark.glyph
    property alias turned: mark.rotation
    property alias text: number.text
    property bool stays

    visible: stays || text !== ""
    spacing: 10

    Glyph { id: mark; size: 42; color: Theme.textMuted }
    Strong { id: number; color: Theme.textMuted; font.pixelSize: Theme.fontSmall }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Kit

// One row of a list: a glyph, a text, and whatever is declared inside at its right end.
HBox {
    id: root

    property string glyph
    property alias text: caption.text
    property alias labelName: caption.name

    Glyph { visible: root.glyph !== ""; glyph: root.glyph; color: Theme.gold; size: 54 }
    Body { id: caption; centered: false; lineHeight: 1; Layout.minimumHeight: Math.max(implicitHeight, Theme.touch - 2 * root.padding) }
}

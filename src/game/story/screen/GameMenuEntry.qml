import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// One row of the game menu. An entry that is not available is greyed, but still takes its tap.
TapArea {
    id: root

    property alias glyph: row.glyph
    property alias text: row.text
    property bool available: true

    implicitHeight: row.implicitHeight
    Layout.fillWidth: true

    ListRow { id: row; anchors.fill: parent; opacity: root.available ? 1 : Theme.disabledOpacity }
}

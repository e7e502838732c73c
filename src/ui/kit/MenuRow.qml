import QtQuick
import QtQuick.Layouts
import Taleon.Kit

// A ListRow that is a button, with a chevron at its end.
TapArea {
    default property alias extras: row.contents
    property alias glyph: row.glyph
    property alias text: row.text
    property alias labelName: row.labelName

    implicitHeight: row.implicitHeight
    Layout.fillWidth: true

    faceContents: [
        ListRow { id: row; anchors { fill: parent; rightMargin: 60 } },
        Glyph { anchors { right: parent.right; verticalCenter: parent.verticalCenter } glyph: "chevronRight"; size: 44; color: Theme.textMuted }
    ]
}

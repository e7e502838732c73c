import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// One destination of the bottom bar: a glyph over a caption, lit while it is on.
Toggle {
    id: root

    property string glyph
    property alias text: caption.text
    property alias labelName: caption.name
    readonly property color tint: checked ? Theme.gold : Theme.textMuted

    implicitWidth: 200
    implicitHeight: Theme.tabBarHeight
    Layout.fillWidth: true

    Glow { anchors.centerIn: icon; width: 170; strength: 0.25; visible: root.checked }
    Glyph { id: icon; anchors.horizontalCenter: parent.horizontalCenter; y: 28; glyph: root.glyph; size: 64; color: root.tint }
    Strong {
        id: caption

        anchors { top: icon.bottom; topMargin: 12; left: parent.left; right: parent.right }
        color: root.tint
        font.pixelSize: Theme.fontTiny
        maximumLineCount: 1
    }
}

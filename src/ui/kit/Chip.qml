import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A small pill for a tag, a state, a discount or a countdown.
RowNode {
    id: root

    property string tone: "ink"
    property string glyph
    property alias text: caption.text
    property alias labelName: caption.name
    property int fontSize: Theme.fontTiny

    spacing: 10
    implicitHeight: fontSize * 2
    Layout.alignment: Qt.AlignCenter
    data: Plate { z: -1; tone: root.tone; radius: height / 2; edgeWidth: 2 }

    Glyph {
        visible: root.glyph !== ""
        glyph: root.glyph; color: caption.color; size: root.fontSize * 1.2; weight: 2.3
        Layout.leftMargin: Math.round(root.fontSize * 0.6)
    }
    Strong {
        id: caption

        color: Theme.tones[root.tone].text
        font.pixelSize: root.fontSize
        wrapMode: Text.NoWrap
        Layout.leftMargin: root.glyph === "" ? Math.round(root.fontSize * 0.8) : 0
        Layout.rightMargin: Math.round(root.fontSize * 0.8)
    }
}

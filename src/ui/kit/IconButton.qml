import QtQuick
import QtQuick.Layouts
import Taleon.Kit

// A round button with a glyph or an emblem. It takes touches over at least the theme's touch size.
TapArea {
    id: root

    property string tone: "glass"
    property string glyph
    property string emblem
    property bool filled: false
    property color color: Theme.tones[tone].text
    property int size: 100

    implicitWidth: Math.max(size, Theme.touch)
    drawsOwnRing: true
    implicitHeight: implicitWidth
    Layout.alignment: Qt.AlignCenter

    Plate {
        tone: root.tone
        radius: width / 2
        anchors.margins: (root.width - root.size) / 2
        // Under the pointer the edge lights up.
        edgeColor: root.hovered && root.interactable && root.tone !== "clear" ? Theme.gold : Theme.tones[root.tone].edge
    }
    FocusRing { visible: root.keyFocus; anchors.margins: (root.width - root.size) / 2 - spread }
    Glyph { anchors.centerIn: parent; glyph: root.glyph; color: root.color; filled: root.filled; size: root.size * 0.52; weight: 2.1 }
    Emblem { anchors.centerIn: parent; visible: root.emblem !== ""; emblem: root.emblem; size: root.size * 0.68 }
}

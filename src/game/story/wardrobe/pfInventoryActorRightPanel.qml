import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

TapArea {
    id: root

    // This actor is being dressed.
    property bool tapped
    readonly property color back: tapped ? "#9061A0" : "#A594AB"

    implicitWidth: 150
    implicitHeight: 150

    Plate { radius: width / 2; topColor: root.back; bottomColor: root.back; edgeWidth: 0 }
    Picture { name: "Avatar"; x: 3; y: 3; width: 144; height: 144; radius: 72; opacity: root.tapped ? 1 : 0.8 }
    Plate { tone: "clear"; radius: width / 2; edgeWidth: root.tapped ? 7 : 4; edgeColor: root.tapped ? Theme.gold : Theme.textMuted }
    Node {
        name: "DisabledIcon"; active: false; anchors.fill: parent

        Plate { tone: "glass"; radius: width / 2 }
        Glyph { anchors.centerIn: parent; glyph: "lock"; size: 60; color: Theme.text }
    }
}

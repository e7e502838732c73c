import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

TapArea {
    implicitWidth: 140
    implicitHeight: 160

    Glyph { name: "IconStarGray"; anchors.centerIn: parent; glyph: "star"; size: 120; weight: 1.2; color: Theme.textMuted }
    Node {
        name: "IconStarYellow"
        anchors.fill: parent
        scale: active ? 1 : 0.4

        Behavior on scale { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack } }
        Glow { anchors.centerIn: parent; width: 220; strength: 0.4 }
        Emblem { anchors.centerIn: parent; emblem: "star"; size: 128 }
    }
}

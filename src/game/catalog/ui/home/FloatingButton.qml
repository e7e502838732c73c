import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A round button that floats over the home page, with room for a countdown at its foot.
TapArea {
    id: root

    property string emblem
    property color accent: Theme.gold

    implicitWidth: 148
    implicitHeight: 160

    Glow { anchors.centerIn: disc; width: 220; color: Theme.night; strength: 0.9 }
    Item {
        id: disc

        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
        width: 136
        height: width

        Plate { radius: width / 2; topColor: Theme.raised; bottomColor: Theme.night; edgeColor: root.accent }
        Emblem { anchors.centerIn: parent; emblem: root.emblem; size: 92 }
    }
}

import QtQuick
import Taleon.Scene
import Taleon.Kit

TapArea {
    implicitWidth: ticket.implicitWidth
    implicitHeight: ticket.implicitHeight

    PassFace { id: ticket; tone: "violet"; title: "#dailyPass" }
    Chip { anchors.horizontalCenter: parent.horizontalCenter; y: 28; tone: "glass"; glyph: "clock"; labelName: "TimerText"; text: "00:00:00" }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The looks of a NetworkErrorPanel: a pill whose glyph pulses. A server that answers is not out of reach, and its sign
// says so.
Node {
    id: offlineSign
    property bool reachable

    implicitWidth: row.implicitWidth + 2 * Theme.gap
    implicitHeight: 84

    Plate { tone: "glass"; radius: height / 2; edgeColor: Theme.danger }
    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: Theme.gapSmall

        Glyph { id: sign; glyph: offlineSign.reachable ? "clock" : "offline"; color: Theme.danger; size: 48 }
        Strong { name: "RetryMessage"; text: "#reconnecting"; font.pixelSize: Theme.fontSmall }
    }
    Animator {
        AnimatorState {
            name: "anWifiError"; duration: 1.4; loop: true
            Track { target: sign; property: "opacity"; keys: [[0, 1], [0.5, 0.3], [1, 1]]; easing: Easing.InOutSine }
        }
    }
}

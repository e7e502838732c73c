import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    title: "#adAlertTitle"; emblem: "video"

    Body { text: "#adAlertDescription" }
    Node {
        implicitWidth: 280; implicitHeight: 280
        Layout.alignment: Qt.AlignHCenter

        Picture { anchors.fill: parent; source: "txAdCountdownRing"; color: Theme.outline }
        Picture { name: "Progress"; anchors.fill: parent; source: "txAdCountdownRing"; color: Theme.gold; fillMethod: "radial" }
        Strong { name: "TimeText"; anchors.centerIn: parent; text: "3"; color: Theme.goldLight; font.pixelSize: Theme.fontDisplay }
    }
}

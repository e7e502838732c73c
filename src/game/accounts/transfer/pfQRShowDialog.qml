import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    title: "#qrShowTitle"; closeName: "CloseTap"

    Node {
        implicitWidth: 720
        implicitHeight: 720
        Layout.alignment: Qt.AlignCenter
        clip: true

        Plate { topColor: "white"; bottomColor: "white"; edgeWidth: 0 }
        // Too large on purpose: it bounces down to 60%.
        Picture { name: "QRImage"; anchors.centerIn: parent; width: 1120; height: 1120 }
    }
    Body { name: "MessageText"; text: "#qrInfo" }
    Caption { text: "#qrSecretWarning" }
}

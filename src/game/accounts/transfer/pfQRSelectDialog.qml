import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogRoot {
    Node {
        name: "QRDialog"
        anchors.fill: parent
        blocksInput: true

        Backdrop {}
        PanelHeader { y: Theme.gapLarge; title: "#qrMigrateTitle"; backName: "CloseButton"; backGlyph: "close" }
        VBox {
            anchors.centerIn: parent
            width: Theme.dialogWidth - 2 * Theme.margin
            spacing: Theme.gapLarge

            Picture { name: "LogoContainer"; Layout.fillWidth: true; implicitHeight: 240; source: "txLogo"; fillMode: Image.PreserveAspectFit }
            HBox {
                centered: true
                spacing: Theme.gap

                Glyph { glyph: "device"; size: 190; weight: 1.1; color: Theme.textMuted }
                Glyph { glyph: "qr"; size: 130; weight: 1.5; color: Theme.gold }
                Glyph { glyph: "device"; size: 190; weight: 1.1; color: Theme.textMuted }
            }
            Body { text: "#qrDescription" }
            VBox {
                ActionButton { name: "ShowButton"; labelName: "ShowButtonText"; text: "#qrShow"; glyph: "qr" }
                ActionButton { name: "ScanButton"; labelName: "ScanButtonText"; text: "#qrButton"; glyph: "camera"; tone: "ink" }
            }
        }
    }
    Node {
        name: "QRPanel"
        anchors.fill: parent
        active: false
        blocksInput: true

        Backdrop {}
        Body { anchors { centerIn: parent; verticalCenterOffset: -570 } width: 880; text: "#qrAim" }
        ActionButton {
            name: "BackButton"; labelName: "BackButtonText"; text: "#comeBack"; tone: "ink"
            anchors { centerIn: parent; verticalCenterOffset: 590 }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Panel {
    component Entry: MenuRow { implicitHeight: 140 }

    component Link: TapArea {
        property alias text: caption.text

        implicitHeight: 96
        Layout.fillWidth: true

        Caption { id: caption; anchors.verticalCenter: parent.verticalCenter; width: parent.width; centered: false; color: Theme.gold; font.underline: true }
    }

    Scrim { name: "DarkFog"; active: false; opacity: motion.shown; OpenClose { id: motion; autoOpen: false; openDuration: 0.3; closeDuration: 0.3 } }
    Node {
        id: drawer

        name: "Drawer"
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(0, 1)
        pivot: Qt.point(0, 0.5)
        sizeDelta: Qt.point(800, 0)
        anchoredPosition: Qt.point(-800, 0)

        Node {
            visible: close.active
            anchors.fill: parent
            blocksInput: true

            Backdrop { stars: 24; anchors { leftMargin: -Theme.bleed; topMargin: -Theme.bleed; bottomMargin: -Theme.bleed } }
            Rectangle { x: drawer.width - width; y: -Theme.bleed; width: Theme.line; height: drawer.height + 2 * Theme.bleed; color: Theme.goldDark }
            Rays { x: (drawer.width - width) / 2; y: -130; width: 640; turning: false; opacity: 0.6 }
            VBox {
                x: Theme.gapLarge; y: 90
                width: drawer.width - 2 * x
                spacing: 0

                Emblem { emblem: "book"; size: 190 }
                Title { text: "Taleon"; font.pixelSize: Theme.fontDisplay }
                Ornament { Layout.bottomMargin: Theme.margin }
                Card {
                    sunken: true; padding: 12
                    Layout.bottomMargin: Theme.gap

                    HBox {
                        Caption { name: "PIDTextTC"; text: "#yourPlayerId"; centered: false; Layout.leftMargin: 24 }
                        Strong { name: "PIDValueTC"; color: Theme.goldLight }
                        IconButton { name: "pfIDCopyButton"; glyph: "copy"; tone: "ink"; size: 92 }
                    }
                }
                Entry { name: "NewsButton"; glyph: "news"; text: "#leftMenuNews"; labelName: "NewsTextTC" }
                Divider {}
                Entry { name: "NoticeButton"; glyph: "bell"; text: "#leftMenuNotice"; labelName: "NoticeTextTC" }
                Divider {}
                Entry { name: "CollectionButton"; glyph: "ticket"; text: "#leftMenuCollection"; labelName: "PassesTextTC" }
                Divider {}
                Entry { name: "SettingButton"; glyph: "settings"; text: "#leftMenuSettings"; labelName: "SettingsTextTC" }
            }
            VBox {
                anchors { bottom: parent.bottom; bottomMargin: Theme.gapLarge }
                x: Theme.gapLarge
                width: drawer.width - 2 * x
                spacing: 0

                Link { name: "PrivacyPolicyLinkText"; text: "#privacyPolicy" }
                Link { name: "RulesLinkText"; text: "#rulesTitle" }
                HBox {
                    Layout.topMargin: Theme.gap

                    Caption { name: "VersionTextTC"; text: "#appVersion"; centered: false }
                    Caption { name: "VersionValueTC"; horizontalAlignment: Text.AlignRight }
                }
            }
        }
        Node {
            name: "MenuButtonTop"
            x: drawer.width + 20; y: 10
            width: Theme.touch; height: Theme.touch

            IconButton { name: "OpenButton"; glyph: "menu"; size: 92 }
            IconButton { id: close; name: "CloseButton"; active: false; glyph: "close"; size: 92 }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

SidePanel {
    title: "#leftMenuSettings"

    ScrollList {
        anchors.fill: parent
        listName: "MainContentContainer"
        padding: Theme.margin

        Card {
            spacing: 0

            DeviceSwitchRows {}
            ListRow { name: "NotificationStroke"; glyph: "bell"; text: "#notifications"; AnimatedSwitch { name: "NotificationToggle" } }
            ListRow { name: "LanguageRow"; glyph: "globe"; text: "#lang"; Select { name: "LangDropdown"; implicitHeight: Theme.touch; inset: 8 } }
        }
        SectionHeader { title: "#settingsAccountTitle" }
        Card {
            Caption { text: "#settingsAccountHint"; centered: false }
            VBox { name: "AccountContainer"; spacing: 0 }
        }
        Card {
            name: "QRLoginContainer"

            MenuRow { name: "AccountButton"; glyph: "qr"; text: "#qrMigrateButton" }
        }
        VBox {
            name: "SocialContainer"

            SectionHeader { title: "#settingSocialNetTitle" }
            Card {
                Caption { text: "#socialNetInviteVK"; centered: false }
                MenuRow { name: "VKLinkButton"; glyph: "chat"; text: "#settingSocialNetGo" }
            }
        }
    }
}

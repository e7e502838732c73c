import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    // One award: its condition and progress, then its diamonds, or the button that takes them.
    component Award: HBox {
        id: award

        property string kind
        property string glyph
        property alias condition: condition.text
        property alias conditionName: condition.name

        Layout.minimumHeight: Theme.touch

        Glyph { glyph: award.glyph; color: Theme.gold }
        VBox {
            spacing: 4

            Body { id: condition; centered: false; lineHeight: 1 }
            Caption { name: award.kind + "ProgressText"; centered: false }
        }
        HBox {
            centered: true
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter

            Emblem { visible: amount.active; emblem: "diamond" }
            Strong { id: amount; name: award.kind + "AwardText" }
            ActionButton { name: award.kind + "AwardButton"; labelName: "Amount"; active: false; compact: true; tone: "mint"; emblem: "diamond" }
        }
    }

    title: "#referralTitle"; emblem: "gift"; closeName: "CloseButton"; frameWidth: 980

    Body { text: "#referralDescription" }
    HBox {
        TapArea {
            name: "CodeButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 440
            implicitHeight: Theme.buttonHeight

            CardPlate { sunken: true; edgeColor: Theme.gold }
            HBox {
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }

                Body { name: "CodeText"; color: Theme.goldLight; font { pixelSize: 52; bold: true; letterSpacing: 3 } lineHeight: 1; maximumLineCount: 1; fontSizeMode: Text.HorizontalFit }
                Glyph { glyph: "copy"; size: 52; color: Theme.textMuted }
            }
        }
        ActionButton { name: "ShareButton"; text: "#referralShare"; glyph: "share"; Layout.minimumWidth: implicitWidth }
    }
    Card {
        sunken: true

        Award { kind: "Install"; glyph: "book"; conditionName: "InstallText" }
        Divider {}
        Award { kind: "Chapters"; glyph: "library"; conditionName: "ChapterReadText" }
        Divider {}
        Award { kind: "Payment"; glyph: "shop"; condition: "#referralPayment" }
    }
    VBox {
        name: "CodeFriendContainer"

        ActionButton { name: "CodeInputButton"; text: "#inputCode"; glyph: "edit"; tone: "ink" }
    }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Card {
    id: root

    property bool local: true

    component Fact: HBox {
        property alias emblem: icon.emblem
        property alias labelName: value.name

        spacing: Theme.gapSmall

        Emblem { id: icon; size: 56 }
        Body { id: value; centered: false; font.pixelSize: Theme.fontSmall + 2 }
    }

    Layout.preferredWidth: 400
    sunken: true

    Glyph { glyph: root.local ? "device" : "globe"; size: 88; weight: 1.5; color: Theme.gold }
    Heading { name: "NameText"; centered: true; font.pixelSize: 48; maximumLineCount: 1; fontSizeMode: Text.HorizontalFit }
    Caption { name: "IDText" }
    Divider {}
    Fact { emblem: "book"; labelName: "EpisodeCountText" }
    Fact { emblem: "diamond"; labelName: "DiamondsText" }
    Fact { emblem: "key"; labelName: "KeysText" }
    ActionButton { name: "CloseButton"; text: "#chooseAccount"; Layout.topMargin: Theme.gapSmall }
}

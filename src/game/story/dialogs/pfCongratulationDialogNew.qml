import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    id: root

    property bool hasAward: true

    titleName: "TitleText"; title: " "; emblem: "book"

    Item {
        visible: root.hasAward
        implicitHeight: 220
        Layout.fillWidth: true

        Glow { anchors.centerIn: parent; width: 560; color: Theme.sky; strength: 0.35 }
        RowLayout {
            anchors.centerIn: parent
            spacing: Theme.gap

            Emblem { emblem: "diamond"; size: 190 }
            ColumnLayout {
                spacing: -8

                Strong { name: "DiamondRewardText"; font.pixelSize: Theme.fontDisplay; Layout.alignment: Qt.AlignLeft }
                Strong { name: "DiamondText"; color: Theme.sky; font.pixelSize: Theme.fontBody; Layout.alignment: Qt.AlignLeft }
            }
        }
    }
    Body { name: "MessageText"; text: "#chapterAwardDescription" }
    Card { name: "PropContainer"; sunken: true; spacing: Theme.gapSmall }
    ActionButton { name: "pfDoubleRewardButton"; labelName: "AdAwardText"; text: "#adAward"; tone: "mint"; glyph: "ad" }
    ActionButton { name: "pfTakeAwayRewardButton"; labelName: "TakeButtonText" }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

RewardFrame {
    openState: "anOpen"
    blocksInput: true
    titleName: "RewardTitle"
    iconName: "RewardIcon"
    iconSize: 480

    HBox {
        centered: true
        spacing: 4

        Strong { text: "+"; font: amount.font }
        Strong { id: amount; name: "RewardAmount"; font { pixelSize: Theme.fontDisplay + 24; weight: Font.Bold } }
    }
    Caption { text: "#tapToContinue"; centered: true; Layout.topMargin: Theme.gapLarge }
}

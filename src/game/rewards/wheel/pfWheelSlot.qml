import QtQuick
import Taleon.Scene
import Taleon.Kit

// As large as the wheel, with the prize at its top: code turns it into its place.
Panel {
    Emblem { name: "ItemIcon"; anchors.horizontalCenter: parent.horizontalCenter; y: 46; size: 140 }
    Strong {
        name: "ItemValue"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 186; width: 170
        color: "#FFFFFF"; style: Text.Raised; styleColor: Theme.night
        font { pixelSize: text.length > 3 ? 46 : 56; weight: Font.Bold }
    }
    TapArea {
        name: "ItemBackground"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 44; width: 176; height: width

        Glow { anchors.centerIn: parent; width: 300; color: Theme.goldLight; strength: 0.8 }
        Cover { name: "ActorContainer"; anchors.fill: parent; radius: width / 2; verticalFocus: 0.2; placeholderGlyph: "hanger" }
        Plate { tone: "clear"; radius: width / 2; edgeColor: Theme.goldLight; edgeWidth: 6 }
        Glyph { anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom } glyph: "hanger"; size: 52; weight: 2.2; color: Theme.goldLight }
    }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Panel {
    // Beside the sign of a lost connection, and in its looks: what happens to the progress meanwhile. Under the menu,
    // which covers it while open.
    Node {
        name: "KeptOnDeviceNote"
        active: false
        opacity: 1 - motion.shown
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.topBarHeight + Theme.gapSmall
        width: Math.min(880, parent.width - 2 * Theme.gap)
        height: keptText.implicitHeight + 2 * Theme.gapSmall

        Plate { tone: "glass"; radius: 42; edgeColor: Theme.alpha(Theme.gold, 0.8) }
        RowLayout {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
            spacing: Theme.gapSmall

            Glyph { glyph: "device"; color: Theme.gold; size: 48 }
            Body {
                id: keptText
                name: "KeptOnDeviceText"
                text: "#progressKeptOnDevice"
                centered: false
                font.pixelSize: Theme.fontTiny
                Layout.fillWidth: true
            }
        }
    }
    Node {
        x: Theme.gap
        y: Theme.topBarHeight
        // Room for the longest entry in German, "Übersetzung vorschlagen", on one line.
        width: 760
        height: entries.implicitHeight + 2 * Theme.gapSmall
        visible: motion.shown > 0
        opacity: motion.shown
        scale: 0.85 + 0.15 * motion.shown
        transformOrigin: Item.TopLeft
        blocksInput: true

        Plate { topColor: Theme.alpha(Theme.raised, 0.97); bottomColor: Theme.alpha(Theme.ink, 0.97); edgeColor: Theme.alpha(Theme.gold, 0.6) }
        VBox {
            id: entries

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: 0

            GameMenuEntry { name: "WardrobeButton"; glyph: "hanger"; text: "#wardrobe" }
            GameMenuEntry { name: "PropertiesButton"; glyph: "sparkle"; text: "#properties" }
            GameMenuEntry { name: "RelationsButton"; glyph: "heart"; text: "#relations" }
            GameMenuEntry { name: "SuggestButton"; glyph: "globe"; text: "#suggest" }
            GameMenuEntry { name: "SettingsButton"; glyph: "settings"; text: "#settings" }
            GameMenuEntry { name: "HomeButton"; glyph: "home"; text: "#moreTaleon" }
        }
    }
    IconButton {
        name: "MenuButton"
        x: Theme.gap - 10
        y: (Theme.topBarHeight - height) / 2
        glyph: motion.shown > 0.5 ? "close" : "menu"
    }
    OfflineSign { name: "NetworkErrorPanel"; anchors.horizontalCenter: parent.horizontalCenter; y: (Theme.topBarHeight - height) / 2 }
    OpenClose { id: motion; autoOpen: false; openState: "anOpen"; closeState: "anClose" }
}

import QtQuick
import Taleon.Scene
import Taleon.Kit

Panel {
    // These four move to the background area, which reaches beyond the safe one.
    Panel { name: "BackgroundContainer" }
    Panel { name: "EffectContainer" }
    Node { name: "ActorsContainer"; sizeDelta: Qt.point(1080, 2048) }
    Panel { name: "PhoneContainer" }

    Panel { name: "InventoryBackgroundContainer" }
    Panel { name: "PanelsContainer" }
    Panel { name: "AnimContainer" }
    Panel { name: "TopMenuContainer" }
    Panel { name: "InventoryContainer" }
}

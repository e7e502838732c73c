import QtQuick
import Taleon.Scene
import Taleon.Kit

Panel {
    // These four move to the background area, which reaches beyond the safe one.
    Panel { name: "BackgroundContainer" }
    Panel { name: "EffectContainer" }
    Node {
        name: "ActorsContainer"
        sizeDelta: Qt.point(1080, 2048)

        // Lets the figures sink into shadow, which leaves the eye on faces and text.
        Shade { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -2 } z: 1; width: 8000; height: 760; bottomOpacity: 0.82 }
    }
    Panel { name: "PhoneContainer" }

    Panel { name: "InventoryBackgroundContainer" }
    Panel { name: "PanelsContainer" }
    Panel { name: "AnimContainer" }
    Panel { name: "TopMenuContainer" }
    Panel { name: "InventoryContainer" }
}

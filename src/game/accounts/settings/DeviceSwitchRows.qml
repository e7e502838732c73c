import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The looks of DeviceSwitches.
VBox {
    name: "DeviceSwitches"
    spacing: 0

    ListRow { glyph: "music"; text: "#music"; AnimatedSwitch { name: "MusicToggle" } }
    ListRow { glyph: "sound"; text: "#sounds"; AnimatedSwitch { name: "SoundToggle" } }
    ListRow { name: "VibratorStroke"; glyph: "vibration"; text: "#vibration"; AnimatedSwitch { name: "VibratorToggle" } }
}

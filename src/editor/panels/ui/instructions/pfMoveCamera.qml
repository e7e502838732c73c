import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The "*camera" row: where the camera pans to, in how long, and whether it fades out.
Panel {
    VBox {
        width: parent.width
        spacing: Theme.gapSmall

        Heading { text: "#cameraTitle" }
        Caption { text: "#cameraPan"; centered: false }
        HBox {
            spacing: Theme.gapSmall

            ValueSlider { id: panSlider; name: "PanSliderBar"; Layout.fillWidth: true }
            Strong { id: panText; name: "PanText"; text: "0 %" }
            Node {
                name: "PercentSlider"; width: 1; height: 1
                Attach { type: "PercentSlider"; property Item slider: panSlider; property Item percentText: panText }
            }
        }
        Caption { text: "#cameraDuration"; centered: false }
        NumberInput { inputName: "TimeInput" }
        HBox {
            Body { text: "#cameraOutFade"; centered: false; Layout.fillWidth: true }
            Switch { name: "OutFadeToggle" }
        }
    }
}

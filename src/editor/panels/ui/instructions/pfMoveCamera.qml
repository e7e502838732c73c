import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The "*camera" row: where the camera pans to, in how long, and whether it fades out.
Panel {
    ScrollList {
        name: "Scroll"
        anchors.fill: parent
        maxHeight: 100000
        showsBar: true
        spacing: Theme.gapSmall

        Heading { text: "#cameraTitle" }
        Caption { text: "#cameraPan"; centered: false }
        // The percentage keeps one width, so that the bar keeps its length while it is dragged, and ends where the
        // background panel's do.
        HBox {
            name: "PercentSlider"
            spacing: Theme.gapSmall

            ValueSlider { id: panSlider; name: "PanSliderBar"; Layout.fillWidth: true }
            Strong { id: panText; name: "PanText"; text: "0 %"; Layout.preferredWidth: 150 }
            Attach { type: "PercentSlider"; property Item slider: panSlider; property Item percentText: panText }
        }
        Caption { text: "#cameraDuration"; centered: false }
        NumberInput { inputName: "TimeInput" }
        HBox {
            Body { text: "#cameraOutFade"; centered: false; Layout.fillWidth: true }
            Switch { name: "OutFadeToggle" }
        }
    }
}

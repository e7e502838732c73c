import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The "*zoom" row: the background and the part of it that the zoom shows, where, how close, in how long, or a return
// to the whole view.
Panel {
    ScrollList {
        name: "Scroll"
        anchors.fill: parent
        maxHeight: 100000
        showsBar: true
        spacing: Theme.gapSmall

        Heading { text: "#zoomTitle" }
        HBox {
            spacing: Theme.gapSmall

            Caption { text: "#backgroundTitle"; centered: false; Layout.fillWidth: true }
            ActionButton { name: "ChangeButton"; text: "#panelChange"; tone: "ink"; compact: true; Layout.fillWidth: false }
        }
        BackgroundPreviewBox {
            // What the zoom shows, anchored at the preview's centre.
            Node {
                name: "Camera"
                anchorMin: Qt.point(0.5, 0.5)
                anchorMax: Qt.point(0.5, 0.5)
                pivot: Qt.point(0.5, 0.5)
                sizeDelta: Qt.point(140, 250)

                Plate { anchors.fill: parent; tone: "clear"; radius: 2; edgeWidth: 3; edgeColor: Theme.gold }
            }
        }
        HBox {
            Body { text: "#zoomReset"; centered: false; Layout.fillWidth: true }
            Switch { name: "ResetZoomToggle" }
        }
        ColumnNode {
            name: "PosXContainer"
            spacing: 0
            Layout.fillWidth: true

            HBox {
                Caption { text: "#zoomPosX"; centered: false; Layout.fillWidth: true }
                Strong { text: Math.trunc(posXSlider.value) + "%" }
            }
            ValueSlider { id: posXSlider; name: "PosXSlider"; Layout.fillWidth: true }
        }
        ColumnNode {
            name: "PosYContainer"
            spacing: 0
            Layout.fillWidth: true

            HBox {
                Caption { text: "#zoomPosY"; centered: false; Layout.fillWidth: true }
                Strong { text: Math.trunc(posYSlider.value) + "%" }
            }
            ValueSlider { id: posYSlider; name: "PosYSlider"; Layout.fillWidth: true }
        }
        ColumnNode {
            name: "ScaleText"
            spacing: 0
            Layout.fillWidth: true

            Caption { text: "#zoomScale"; centered: false }
            NumberInput { inputName: "ScaleInput" }
        }
        Caption { text: "#zoomTime"; centered: false }
        NumberInput { inputName: "TimeInput" }
    }
}

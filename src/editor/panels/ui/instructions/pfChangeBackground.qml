import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The "*background" row: the background with its elements, where the camera pans to, the entrance and exit, a todo
// note, and an optional pre-zoom frame. The preview shows the camera frame at the pan and the pre-zoom frame.
Panel {
    ScrollList {
        name: "Scroll"
        anchors.fill: parent
        maxHeight: 100000
        showsBar: true
        spacing: Theme.gapSmall

        Heading { text: "#backgroundTitle" }
        HBox {
            spacing: Theme.gapSmall

            Body { name: "BackgroundText"; centered: false; elide: Text.ElideRight; maximumLineCount: 1; Layout.fillWidth: true }
            ActionButton { name: "ElementsButton"; text: "#backgroundElements"; tone: "ink"; compact: true; Layout.fillWidth: false }
            ActionButton { name: "ChangeButton"; text: "#panelChange"; tone: "ink"; compact: true; Layout.fillWidth: false }
        }
        BackgroundPreviewBox {
            // The part of the background on the screen at the pan, anchored at the preview's left edge.
            Node {
                name: "Camera"
                anchorMin: Qt.point(0, 0.5)
                anchorMax: Qt.point(0, 0.5)
                pivot: Qt.point(0, 0.5)
                sizeDelta: Qt.point(140, 250)

                Plate { anchors.fill: parent; tone: "clear"; radius: 2; edgeWidth: 3; edgeColor: Theme.gold }
            }
            // The pre-zoom frame, anchored at the preview's centre.
            Node {
                name: "ZoomCamera"
                anchorMin: Qt.point(0.5, 0.5)
                anchorMax: Qt.point(0.5, 0.5)
                pivot: Qt.point(0.5, 0.5)
                sizeDelta: Qt.point(140, 250)

                Plate { anchors.fill: parent; tone: "clear"; radius: 2; edgeWidth: 3; edgeColor: Theme.rose }
            }
        }
        PercentRow { caption: "#backgroundPan"; toggleName: "PanToggle"; sliderName: "PanSlider" }
        ColumnNode {
            name: "InContainer"
            Layout.fillWidth: true

            PercentRow { caption: "#backgroundIn"; toggleName: "InToggle"; sliderName: "InSlider" }
        }
        PercentRow { caption: "#backgroundOut"; toggleName: "OutToggle"; sliderName: "OutSlider" }
        HBox {
            Body { text: "#panelTodo"; centered: false; Layout.fillWidth: true }
            Switch { name: "TodoToggle" }
        }
        TextField { name: "TodoInput"; placeholder: "#panelTodoHint"; Attach { type: "TextInput" } }
        HBox {
            Body { text: "#backgroundPreZoom"; centered: false; Layout.fillWidth: true }
            Switch { name: "PreZoomToggle" }
        }
        ColumnNode {
            name: "ZoomXContainer"
            spacing: 0
            Layout.fillWidth: true

            HBox {
                Caption { text: "#backgroundZoomX"; centered: false; Layout.fillWidth: true }
                Strong { text: Math.trunc(zoomXSlider.value) + "%" }
            }
            ValueSlider { id: zoomXSlider; name: "ZoomXSlider"; Layout.fillWidth: true }
        }
        ColumnNode {
            name: "ZoomYContainer"
            spacing: 0
            Layout.fillWidth: true

            HBox {
                Caption { text: "#backgroundZoomY"; centered: false; Layout.fillWidth: true }
                Strong { text: Math.trunc(zoomYSlider.value) + "%" }
            }
            ValueSlider { id: zoomYSlider; name: "ZoomYSlider"; Layout.fillWidth: true }
        }
        ColumnNode {
            name: "ZoomScaleContainer"
            spacing: 0
            Layout.fillWidth: true

            Caption { text: "#backgroundZoomScale"; centered: false }
            NumberInput { inputName: "ZoomScaleInput" }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The "*bShake" row: the background, how it shakes and for how long; the preview plays the shake.
Panel {
    ScrollList {
        name: "Scroll"
        anchors.fill: parent
        maxHeight: 100000
        showsBar: true
        spacing: Theme.gapSmall

        Heading { text: "#shakeTitle" }
        HBox {
            spacing: Theme.gapSmall

            Caption { text: "#backgroundTitle"; centered: false; Layout.fillWidth: true }
            ActionButton { name: "ShakePreviewButton"; text: "#shakePreview"; glyph: "play"; tone: "ink"; compact: true; Layout.fillWidth: false }
            ActionButton { name: "ChangeButton"; text: "#panelChange"; tone: "ink"; compact: true; Layout.fillWidth: false }
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 640
            clip: true

            Plate { anchors.fill: parent; tone: "ink"; radius: Theme.radiusSmall }
            // What the shake moves.
            Node {
                name: "BackgroundContainer"
                anchors.fill: parent

                Picture { name: "ImagePreview"; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
                Node { name: "AnimPrefabContainer"; anchors.fill: parent }
            }
        }
        Caption { text: "#shakeType"; centered: false }
        Select { name: "TypeDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
        HBox {
            Body { text: "#shakeHideActor"; centered: false; Layout.fillWidth: true }
            Switch { name: "HideActorToggle" }
        }
        Caption { text: "#shakeDuration"; centered: false }
        NumberInput { inputName: "DurationInput" }
        Caption { text: "#shakeForceX"; centered: false }
        NumberInput { inputName: "ForceXInput" }
        Caption { text: "#shakeForceY"; centered: false }
        NumberInput { inputName: "ForceYInput" }
        Caption { text: "#shakeVibrato"; centered: false }
        NumberInput { inputName: "VibratoInput" }
        // The randomness shows its value, as the zoom's sliders do.
        HBox {
            Caption { text: "#shakeRandom"; centered: false; Layout.fillWidth: true }
            Strong { text: Math.trunc(randomSlider.value) }
        }
        ValueSlider { id: randomSlider; name: "RandomSlider"; to: 180; wholeNumbers: true; Layout.fillWidth: true }
        HBox {
            Body { text: "#shakeFadeOut"; centered: false; Layout.fillWidth: true }
            Switch { name: "FadeOutToggle" }
        }
    }
}

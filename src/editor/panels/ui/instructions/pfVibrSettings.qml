import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The "*vibr" row: one vibration, or a pattern of pauses and vibrations repeated a number of times.
Panel {
    ScrollList {
        name: "Scroll"
        anchors.fill: parent
        maxHeight: 100000
        showsBar: true
        spacing: Theme.gapSmall

        Heading { text: "#vibrTitle" }
        HBox {
            Body { text: "#vibrSingle"; centered: false; Layout.fillWidth: true }
            Switch { name: "Single" }
        }
        HBox {
            Body { text: "#vibrSpecial"; centered: false; Layout.fillWidth: true }
            Switch { name: "Special" }
        }
        VBox {
            name: "SingleInfo"
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            Caption { text: "#vibrSingleInfo"; centered: false; Layout.fillWidth: true }
            Caption { text: "#vibrVibration"; centered: false }
            TextField { name: "VibrationInput"; Attach { type: "TextInput" } }
        }
        VBox {
            name: "SpecialInfo"
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            Caption { text: "#vibrSpecialInfo"; centered: false; Layout.fillWidth: true }
            Caption { text: "#vibrRepeats"; centered: false }
            TextField { name: "RepeatsInput"; Attach { type: "TextInput" } }
        }
        VBox {
            name: "pfVerticalScrollView"
            Layout.fillWidth: true

            ColumnNode { name: "ContentItems"; spacing: Theme.gapSmall; Layout.fillWidth: true }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The "*beep" row: how long before the beep, how many beeps, and on which phones.
Panel {
    ScrollList {
        name: "Scroll"
        anchors.fill: parent
        maxHeight: 100000
        showsBar: true
        spacing: Theme.gapSmall

        Heading { text: "#beepTitle" }
        Caption { text: "#beepDelay"; centered: false }
        TextField { name: "DelayInput"; Attach { type: "TextInput" } }
        Caption { text: "#beepRepeats"; centered: false }
        TextField { name: "RepeatsInput"; Attach { type: "TextInput" } }
        HBox {
            Body { text: "#beepAndroid"; centered: false; Layout.fillWidth: true }
            Switch { name: "AndroidToggle" }
        }
        HBox {
            Body { text: "#beepIos"; centered: false; Layout.fillWidth: true }
            Switch { name: "iOsToggle" }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The "*videoSettings" row: whether the video loops, and how long it holds.
Panel {
    ScrollList {
        name: "Scroll"
        anchors.fill: parent
        maxHeight: 100000
        showsBar: true
        spacing: Theme.gapSmall

        Heading { text: "#videoSettingsTitle" }
        HBox {
            Body { text: "#videoSettingsLoop"; centered: false; Layout.fillWidth: true }
            Switch { name: "OnceCheck" }
        }
        Caption { text: "#videoSettingsLockTime"; centered: false }
        NumberInput { inputName: "TimeInput" }
    }
}

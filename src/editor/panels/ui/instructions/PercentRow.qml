import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A percentage that a switch leaves out of the row: `toggleName` names the Toggle, which starts on, and `sliderName`
// the PercentSlider, which the switch hides.
ColumnLayout {
    id: root

    property string caption
    property string toggleName
    property string sliderName

    spacing: 0
    Layout.fillWidth: true

    HBox {
        Body { text: root.caption; centered: false; Layout.fillWidth: true }
        Switch { name: root.toggleName; checked: true }
    }
    HBox {
        name: root.sliderName
        spacing: Theme.gapSmall

        ValueSlider { id: bar; name: root.sliderName + "Bar"; Layout.fillWidth: true }
        Strong { id: percent; name: root.sliderName + "Text"; text: "0%"; Layout.preferredWidth: 150 }
        Attach { type: "PercentSlider"; property Item slider: bar; property Item percentText: percent }
    }
}

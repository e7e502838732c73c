import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// One tag of a picker's filter bar.
Node {
    implicitWidth: toggle.implicitWidth
    implicitHeight: Theme.touch

    CheckBox { id: toggle; name: "Toggle"; labelName: "TitleText"; anchors.fill: parent }
}

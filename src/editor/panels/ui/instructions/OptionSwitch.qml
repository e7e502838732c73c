import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A captioned switch of an answer panel; `toggleName` names its toggle. The row goes with the switch when code
// hides it.
HBox {
    id: root

    property string toggleName
    property string text
    property bool on: false

    visible: toggle.active
    Layout.fillWidth: true

    Body { text: root.text; centered: false; Layout.fillWidth: true }
    Switch { id: toggle; name: root.toggleName; checked: root.on }
}

import QtQuick
import Taleon.Scene
import Taleon.Kit

// An on/off switch.
Toggle {
    id: root

    // The keyboard's focus is on it: a form that walks its controls by keys sets it.
    property bool keyFocus: false

    implicitWidth: 132
    implicitHeight: Theme.touch
    opacity: interactable ? 1 : Theme.disabledOpacity

    Plate {
        id: track

        anchors { topMargin: 24; bottomMargin: 24 }
        radius: height / 2
        topColor: root.checked ? Theme.goldDark : Theme.well
        bottomColor: root.checked ? Theme.gold : Theme.well
        edgeColor: root.checked ? Theme.gold : Theme.outline

        Item {
            x: root.checked ? parent.width - width - y : y
            y: 8
            width: parent.height - 2 * y
            height: width

            Plate { radius: width / 2; edgeWidth: 0; topColor: root.checked ? Theme.ink : Theme.textMuted; bottomColor: topColor }
            Behavior on x { NumberAnimation { duration: Theme.quick } }
        }
    }
    FocusRing { visible: root.keyFocus; anchors.fill: track }
}

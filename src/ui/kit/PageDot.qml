import QtQuick
import Taleon.Scene
import Taleon.Kit

// One page of a carousel; it stretches while it is on.
Toggle {
    id: root

    implicitWidth: checked ? 48 : 18
    implicitHeight: 18

    Plate { radius: 9; edgeWidth: 0; topColor: root.checked ? Theme.gold : Theme.alpha(Theme.text, 0.4); bottomColor: topColor }
    Behavior on implicitWidth { NumberAnimation { duration: Theme.normal } }
}

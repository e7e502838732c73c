import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

HBox {
    id: root

    property bool dropped: false

    Emblem { name: "PropIcon"; emblem: "star"; size: 84 }
    Body { name: "PropName"; centered: false }
    Chip { name: "PropChange"; labelName: "PropChangeValue"; tone: root.dropped ? "danger" : "mint" }
    Strong { name: "PropNameValue"; color: Theme.goldLight }
}

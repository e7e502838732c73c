import QtQuick
import Taleon.Scene
import Taleon.Kit

// The hint below a hovered editor button: its top at the button's top, and moved down by the height of the button's
// row. It is drawn over the layer that holds its button, so that a list's edge does not cut it, and under the dialogs
// above that layer.
Node {
    anchorMin: Qt.point(0.5, 1)
    anchorMax: Qt.point(0.5, 1)
    pivot: Qt.point(0.5, 1)
    sizeDelta: Qt.point(Math.min(text.implicitWidth, 900) + 2 * Theme.gapSmall, text.implicitHeight + Theme.gapSmall)
    z: 5

    Attach { type: "Canvas"; property int order: 1 }

    Plate { anchors.fill: parent; tone: "ink"; radius: Theme.radiusSmall }
    Caption { id: text; name: "Text"; anchors.centerIn: parent; width: Math.min(implicitWidth, 900); color: Theme.text }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The upright line between two groups of the toolbar's buttons.
Node {
    implicitWidth: 3
    implicitHeight: 70
    Layout.alignment: Qt.AlignVCenter
    Layout.leftMargin: Theme.gapSmall / 2
    Layout.rightMargin: Theme.gapSmall / 2

    Rectangle { anchors.fill: parent; color: Theme.outline }
}

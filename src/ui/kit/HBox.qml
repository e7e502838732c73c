import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A row with the theme's spacing: as wide as it may be, or, when `centered`, as wide as its content.
RowNode {
    property bool centered: false

    spacing: centered ? Theme.gapSmall : Theme.gap
    fillsWidth: true
    Layout.fillWidth: true
    Layout.maximumWidth: centered ? implicitWidth : Infinity
    Layout.alignment: Qt.AlignCenter
}

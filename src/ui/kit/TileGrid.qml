import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A grid of tiles that have a size of their own, filled from the top left and centred as a whole.
GridNode {
    columns: 3
    columnSpacing: Theme.gap
    rowSpacing: Theme.gap
    fillsWidth: false
    Layout.alignment: Qt.AlignHCenter
}

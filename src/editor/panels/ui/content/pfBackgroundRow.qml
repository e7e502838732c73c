import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// One row of the background picker's grid; code puts the tiles in.
RowNode {
    spacing: Theme.gapSmall
    padding: Theme.gapSmall / 2
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A column with the theme's spacing.
ColumnNode {
    spacing: Theme.gap
    Layout.fillWidth: true
}

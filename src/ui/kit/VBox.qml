import QtQuick
import QtQuick.Layouts
import Taleon.Scene

// A column with the theme's spacing.
ColumnNode {
    spacing: Theme.gap
    Layout.fillWidth: true
}

import QtQuick
import QtQuick.Layouts
import Taleon.Kit

// A quiet line between the rows of a list.
Rectangle {
    implicitHeight: Theme.line
    color: Theme.alpha(Theme.outline, 0.6)
    Layout.fillWidth: true
}

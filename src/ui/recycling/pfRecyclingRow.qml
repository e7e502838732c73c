import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The list sets `y`.
ColumnNode {
    anchors { left: parent?.left; right: parent?.right }
}

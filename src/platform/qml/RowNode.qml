import QtQuick
import QtQuick.Layouts
import Taleon.Scene

// A scene object that lays its children out, those that code adds included. Inactive ones take no room.
Node {
    id: root

    default property alias contents: layout.data
    property alias spacing: layout.spacing
    property real padding
    // Whether the layout spreads over the whole node, or keeps its own size at the top left.
    property bool fillsWidth: false
    property bool fillsHeight: true

    contentItem: layout
    implicitWidth: layout.implicitWidth + 2 * padding
    implicitHeight: layout.implicitHeight + 2 * padding

    RowLayout {
        id: layout

        x: root.padding
        y: root.padding
        width: root.fillsWidth ? root.width - 2 * root.padding : implicitWidth
        height: root.fillsHeight ? root.height - 2 * root.padding : implicitHeight
    }
}

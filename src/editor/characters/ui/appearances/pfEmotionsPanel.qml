import QtQuick
import Taleon.Scene

// The emotions that the face can show, in a row; code adds one button for each.
RowNode {
    anchors.centerIn: parent
    spacing: 6
}

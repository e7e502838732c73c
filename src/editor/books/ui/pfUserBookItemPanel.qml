import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// An editor user who may, or may not, work on the book.
RowNode {
    implicitHeight: Theme.touch
    Layout.fillWidth: true
    spacing: Theme.gapSmall

    CheckBox { name: "Toggle"; Layout.fillWidth: false }
    Body { name: "Label"; centered: false; Layout.fillWidth: true }
}

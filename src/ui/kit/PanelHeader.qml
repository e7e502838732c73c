import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The bar on top of a full panel: a back button, the title, and whatever is declared inside at its right end.
Node {
    default property alias extras: trailing.contents
    property alias title: heading.text
    property alias titleName: heading.name
    // Without a name there is no button.
    property alias backName: back.name
    property alias backGlyph: back.glyph

    implicitWidth: parent?.width ?? 0
    implicitHeight: Theme.topBarHeight
    Layout.fillWidth: true
    Layout.preferredWidth: 0

    IconButton { id: back; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; visible: name !== ""; glyph: "back" }
    Title {
        id: heading

        anchors { fill: parent; leftMargin: Math.max(trailing.width, back.width) + Theme.margin; rightMargin: anchors.leftMargin }
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.fontBody
    }
    RowNode { id: trailing; anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter } }
}

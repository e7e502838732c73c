import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Node {
    implicitWidth: 1080
    implicitHeight: 400 + (dots.implicitHeight > 0 ? dots.implicitHeight + Theme.gapSmall : 0)
    Layout.fillWidth: true
    clip: true

    Node { name: "ScrollBannersContainer"; width: parent.width; height: 400 }
    RowNode { id: dots; name: "ToolbarDots"; spacing: 12; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
}

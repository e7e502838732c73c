import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Node {
    implicitHeight: Theme.line
    Layout.fillWidth: true

    Divider { anchors.fill: parent }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Node {
    implicitHeight: 2
    Layout.fillWidth: true

    Divider { anchors.fill: parent }
}

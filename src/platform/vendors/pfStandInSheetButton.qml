import QtQuick
import QtQuick.Layouts
import Taleon.Scene

Button {
    id: root

    property string caption
    property bool main

    Layout.fillWidth: true
    implicitHeight: 120
    opacity: pressed ? 0.7 : 1

    Rectangle { anchors.fill: parent; radius: 24; color: root.main ? "#1F5FD1" : "#E9EBF1" }
    Label { anchors.centerIn: parent; text: root.caption; color: root.main ? "white" : "#16181D"; font.pixelSize: 40; font.weight: Font.Medium }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene

Button {
    id: root

    property string caption

    Layout.fillWidth: true
    implicitHeight: 132

    Rectangle { anchors.fill: parent; radius: 24; color: root.pressed ? "#1A46A8" : "#2458D3" }
    Text {
        anchors.centerIn: parent
        text: root.caption
        textFormat: Text.PlainText
        color: "white"
        font { family: "Inter"; pixelSize: 44; weight: Font.DemiBold }
    }
}

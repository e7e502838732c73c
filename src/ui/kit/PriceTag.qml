import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A currency's emblem and an amount. On a light ActionButton it brings a dark pill, or a gold key would vanish.
RowNode {
    id: root

    property alias emblem: icon.emblem
    property alias iconName: icon.name
    property alias text: amount.text
    property alias labelName: amount.name
    property int size: Theme.icon
    property color color: Theme.text
    property bool backed: parent?.parent?.parent?.isLight ?? false

    spacing: size / 6
    Layout.alignment: Qt.AlignCenter
    data: Plate {
        z: -1
        visible: root.backed && amount.active && amount.text !== ""
        anchors { topMargin: -root.size / 10; bottomMargin: -root.size / 10 }
        radius: height / 2; edgeWidth: 0; topColor: Theme.ink; bottomColor: Theme.raised
    }

    Emblem { id: icon; emblem: "diamond"; size: root.size; Layout.leftMargin: root.backed ? root.size / 4 : 0 }
    Strong {
        id: amount

        color: root.color
        font { pixelSize: root.size * 0.72; weight: Font.Bold }
        Layout.rightMargin: root.backed ? root.size / 2.5 : 0
    }
}

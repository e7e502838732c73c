import QtQuick
import QtQuick.Layouts
import Taleon.Scene

// A currency's emblem and an amount. Inside an ActionButton it takes the button's text colour.
RowNode {
    id: root

    property alias emblem: icon.emblem
    property alias iconName: icon.name
    property alias text: amount.text
    property alias labelName: amount.name
    property int size: Theme.icon
    property color color: parent?.parent?.parent?.textColor ?? Theme.text

    spacing: size / 6
    Layout.alignment: Qt.AlignCenter

    Emblem { id: icon; emblem: "diamond"; size: root.size }
    Strong { id: amount; color: root.color; font.pixelSize: root.size * 0.72; font.weight: Font.Bold }
}

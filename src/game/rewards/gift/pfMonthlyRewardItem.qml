import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Node {
    property alias taken: cell.taken
    property alias today: cell.today

    implicitWidth: 190
    implicitHeight: 190
    Layout.fillWidth: true

    GiftCell { id: cell; iconSize: 88 }
}

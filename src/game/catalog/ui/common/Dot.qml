import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// What stands between two tags.
Node {
    implicitWidth: 10
    implicitHeight: 10
    Layout.alignment: Qt.AlignCenter

    Plate { tone: "gold"; radius: 5; edgeWidth: 0 }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Card {
    implicitHeight: 250
    padding: 20
    spacing: 0
    Layout.preferredWidth: 1

    Title { name: "StatisticValue"; font.pixelSize: Theme.fontDisplay; Layout.topMargin: 8 }
    Caption { name: "StatisticTitle"; font.pixelSize: Theme.fontSmall - 2 }
}

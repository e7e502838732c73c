import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

RowNode {
    implicitHeight: 60
    spacing: 8
    data: Plate { z: -1; tone: "glass"; radius: height / 2; edgeWidth: 2 }

    Emblem { name: "PropertiesIcon"; emblem: "star"; size: 48; Layout.leftMargin: 12 }
    Strong { name: "PropertiesValue"; font.pixelSize: Theme.fontSmall; Layout.rightMargin: 24 }
}

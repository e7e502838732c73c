import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A bar that fills with `value`. Code binds it as a Slider.
Slider {
    id: root

    property string tone: "gold"
    property real thickness: 28

    interactable: false
    implicitWidth: 400
    implicitHeight: thickness
    Layout.fillWidth: true

    Item {
        anchors.verticalCenter: parent.verticalCenter
        width: root.width
        height: root.thickness

        Plate { radius: height / 2; topColor: Theme.well; bottomColor: Theme.well; edgeColor: Theme.outline; edgeWidth: 2 }
        Item {
            visible: root.fraction > 0
            width: height + (root.width - height) * root.fraction
            height: parent.height

            Plate { tone: root.tone; radius: height / 2; edgeWidth: 0 }
        }
    }
}

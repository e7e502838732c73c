import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Panel {
    Node {
        name: "WebCamCanvas"
        anchors.centerIn: parent
        width: 880
        height: 880

        CardPlate { sunken: true }
        Picture { name: "WebCam"; anchors { fill: parent; margins: 12 } fillMode: Image.PreserveAspectCrop; radius: Theme.radius - 12 }
        Plate { tone: "clear"; edgeColor: Theme.gold; edgeWidth: 6 }
    }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A round frame for an actor's head. `pictureName` names its image.
Item {
    id: root

    property real size: 120
    property alias pictureName: picture.name
    property color ringColor: Theme.gold

    implicitWidth: size
    implicitHeight: size

    Plate { radius: root.size / 2; topColor: Theme.outline; bottomColor: Theme.surface; edgeColor: root.ringColor; edgeWidth: 4 }
    Picture { id: picture; x: 5; y: 5; width: root.size - 10; height: width; radius: width / 2 }
}

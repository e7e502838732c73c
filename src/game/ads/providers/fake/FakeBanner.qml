import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Node {
    id: root

    property bool atTop

    Attach { type: "Canvas"; property int order: 4900 }
    Attach { type: "CanvasScaler" }

    Picture { name: "Background"; y: banner.y; width: root.width; height: banner.height; color: Theme.night }
    Node {
        id: banner

        name: "Banner"
        x: (root.width - width) / 2
        y: root.atTop ? 0 : root.height - height
        width: 960; height: 150

        Plate { tone: "ink" }
        Strong { anchors.centerIn: parent; text: "Fake banner" }
    }
}

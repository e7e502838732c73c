import QtQuick
import Taleon.Scene
import Taleon.Kit

Node {
    width: 1080
    height: 1200

    Rays { name: "Small"; width: 224; anchors.top: parent.top }
    Rays { name: "Large"; anchors.bottom: parent.bottom }
}

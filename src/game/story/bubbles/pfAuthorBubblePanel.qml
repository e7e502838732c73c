import QtQuick
import Taleon.Scene
import Taleon.Kit

NarrationPanel {
    drop: height * 0.7 - 1046
    font.family: Theme.serif
    font.pixelSize: 60
    textAlignment: Text.AlignHCenter

    Picture { anchors.centerIn: parent; source: "txNarratorCrest"; width: 360; height: 80 }
}

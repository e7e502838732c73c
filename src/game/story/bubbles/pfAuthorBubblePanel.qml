import QtQuick
import Taleon.Scene
import Taleon.Kit

NarrationPanel {
    drop: 260
    font.family: Theme.serif
    font.pixelSize: 58
    textAlignment: Text.AlignHCenter

    Picture { anchors.centerIn: parent; source: "txNarratorCrest"; width: 360; height: 80 }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Panel {
    Picture {
        name: "Cover"
        anchorMin: Qt.point(0, 0); anchorMax: Qt.point(1, 1); sizeDelta: Qt.point(0, 0)
        fillMode: Image.PreserveAspectCrop

        Attach { type: "FullAreaResizerComponent" }
    }
}

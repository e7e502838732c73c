import QtQuick
import Taleon.Scene

Picture {
    Picture { name: "VideoImage"; anchors.fill: parent; fillMode: Image.PreserveAspectFit; active: false }
}

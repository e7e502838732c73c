import QtQuick
import Taleon.Scene
import Taleon.Kit

TapArea {
    implicitWidth: 1080
    implicitHeight: 400

    Node { name: "BannerContainer"; anchors.fill: parent }
}

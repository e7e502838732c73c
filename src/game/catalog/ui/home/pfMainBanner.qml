import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Node {
    property bool empty: false

    implicitHeight: empty ? 0 : 850
    Layout.fillWidth: true

    Pager { name: "ScrollView"; anchors.fill: parent; pageTemplate: "pfMainBannerItem"; dotsMargin: 8 }
}

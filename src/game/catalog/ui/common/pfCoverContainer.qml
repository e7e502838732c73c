import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Panel {
    Cover { name: "Cover"; anchors.fill: parent }
    CoverEdge {}
}

import QtQuick
import Taleon.Scene
import Taleon.Kit

Panel {
    Glow { anchors.centerIn: parent; width: 1400; color: Theme.goldLight; strength: 0.35 }
    Node { name: "BannerImage"; anchoredPosition: Qt.point(0, 0) }
}

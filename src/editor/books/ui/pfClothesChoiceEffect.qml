import QtQuick
import Taleon.Scene
import Taleon.Kit

// The celebration over the tags dialog when a story is marked as ended.
Node {
    anchors.fill: parent

    Rays { anchors.centerIn: parent; width: 1400; height: 1400; color: Theme.gold; turning: true }
    Glow { anchors.centerIn: parent; width: 900; height: 900; color: Theme.goldLight }
    Emblem { anchors.centerIn: parent; emblem: "star"; size: 360 }
}

import QtQuick
import Taleon.Scene
import Taleon.Kit

// The moonlit fill of a thought.
Plate {
    topColor: Qt.tint("white", Theme.alpha(Theme.sky, 0.12))
    bottomColor: Qt.tint("white", Theme.alpha(Theme.violet, 0.24))
    edgeColor: "white"
    edgeWidth: 4
}

import QtQuick
import Taleon.Scene
import Taleon.Kit

// A wide picture with its subject at the right, and a column of whatever is declared inside at the left.
Node {
    id: root

    default property alias rows: column.contents
    property alias picture: art.source
    property alias pictureName: art.name
    property alias spacing: column.spacing

    implicitWidth: 984
    implicitHeight: 400

    data: [
        Cover { id: art; anchors.fill: parent; radius: Theme.radius; placeholderGlyph: "gift" },
        Plate { tone: "clear"; edgeColor: Theme.alpha(Theme.gold, 0.7) },
        VBox {
            id: column

            x: 44
            width: root.width * 0.54
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
        }
    ]
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A banner of the gift centre: a button as a whole.
TapArea {
    default property alias rows: plate.rows
    property alias picture: plate.picture

    implicitWidth: 984
    implicitHeight: 300
    Layout.fillWidth: true

    faceContents: BannerPlate { id: plate; anchors.fill: parent; pictureName: "BannerSkin"; spacing: Theme.gapSmall }
}

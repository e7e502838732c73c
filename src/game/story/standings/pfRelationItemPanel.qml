import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit
import "../scene"

HBox {
    padding: 20
    Layout.fillWidth: true

    Avatar { size: 150; pictureName: "AvatarContainer" }
    Heading { name: "ActorText"; Layout.fillWidth: true; maximumLineCount: 1; elide: Text.ElideRight }
    Picture { name: "SmileImage"; Layout.preferredWidth: 96; Layout.preferredHeight: 96; fillMode: Image.PreserveAspectFit }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

HBox {
    padding: 20
    Layout.fillWidth: true

    Picture { name: "Icon"; Layout.preferredWidth: 120; Layout.preferredHeight: 120; fillMode: Image.PreserveAspectFit }
    Heading { name: "PropertyText"; Layout.fillWidth: true; maximumLineCount: 1; elide: Text.ElideRight }
    Strong { name: "PropertyValueText"; color: Theme.gold; font.pixelSize: Theme.fontHeading }
}

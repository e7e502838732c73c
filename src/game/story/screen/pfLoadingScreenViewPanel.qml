import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Panel {
    Panel { name: "CoverContainer" }
    Shade { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 420 }
    VBox {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 70 }
        width: 800
        spacing: 20

        ProgressBar { name: "ProgressBar"; thickness: 18; active: false }
        Caption { name: "InfoText"; color: Theme.text }
        HBox {
            name: "RetryTitle"; centered: true; active: false

            Glyph { glyph: "offline"; color: Theme.danger; size: 40 }
            Strong { name: "RetryMessage"; text: "#reconnecting"; font.pixelSize: Theme.fontSmall }
            Strong { name: "RetryCountText"; font.pixelSize: Theme.fontSmall }
        }
        Caption { name: "KeptText"; text: "#sendingKeptProgress"; color: Theme.text; active: false }
        ActionButton {
            name: "BackButton"; labelName: "BackButtonText"; text: "#comeBack"; tone: "ink"; active: false
        }
        Picture { name: "LogoImage"; source: "txLogo"; fillMode: Image.PreserveAspectFit; Layout.fillWidth: true; Layout.preferredHeight: 100 }
    }
}

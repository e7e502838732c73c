import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Panel {
    Panel { name: "CoverContainer" }
    // A book's title art stands with its lower edge this high over the screen's foot; it rises above the lines below
    // when they need more room, as while the server is waited for.
    Panel {
        name: "TitleContainer"
        shiftY: -Math.max(0, status.height + status.anchors.bottomMargin + Theme.gapSmall - 300)

        Behavior on shiftY { NumberAnimation { duration: Theme.quick } }
    }
    Shade { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 420 }
    VBox {
        id: status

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

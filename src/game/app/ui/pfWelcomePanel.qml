import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Panel {
    VBox {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 110 }
        width: 800
        spacing: 22
        opacity: motion.shown

        ProgressBar { name: "ProgressLine"; thickness: 18 }
        HBox {
            Caption { name: "DescriptionText"; centered: false; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 22; wrapMode: Text.NoWrap; Layout.preferredWidth: 1 }
            Strong { name: "LoadingText"; color: Theme.goldLight; font.pixelSize: Theme.fontSmall }
        }
    }
    OpenClose { id: motion; closeTrigger: "close" }
}

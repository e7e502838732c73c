import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The editor's start: the logo, the task that runs, and the version. Its texts are plain: the editor's texts are loaded
// only during the start-up that it shows.
Panel {
    blocksInput: true

    Backdrop {}
    VBox {
        anchors.centerIn: parent
        width: 1600
        spacing: Theme.gap

        Title { text: "Taleon"; font.pixelSize: Theme.fontDisplay * 1.6 }
        Caption { text: "Редактор историй · Story editor"; font.pixelSize: Theme.fontHeading; color: Theme.goldLight }
        Ornament { Layout.alignment: Qt.AlignHCenter }
        Body { name: "Text"; font.pixelSize: Theme.fontHeading; Layout.topMargin: Theme.gapLarge }
    }
    // Bottom left: the console's opener has the bottom-right corner.
    Caption {
        name: "VersionText"
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin }
    }
}

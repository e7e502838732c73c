import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// Each clothes preset of both versions, coloured by what changed since the release.
Node {
    anchors.fill: parent

    CardPlate { sunken: true }
    ColumnLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gapSmall

        ScrollView {
            id: scroll

            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentName: "Scrolled"

            contents: ColumnNode { name: "Content"; width: scroll.width; spacing: Theme.gap }
        }
        RowLayout {
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            // Each takes room in proportion to its caption, so that the longer one keeps to one line.
            ActionButton { name: "ReturnButton"; text: "#chReturn"; tone: "ink"; glyph: "replay"; Layout.preferredWidth: implicitWidth }
            ActionButton {
                name: "ReturnAllButton"; text: "#chReturnAll"; tone: "danger"; glyph: "replay"; Layout.preferredWidth: implicitWidth
            }
        }
    }
}

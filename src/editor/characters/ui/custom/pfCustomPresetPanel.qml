import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The variants of a custom model.
Node {
    anchors.fill: parent

    CardPlate { sunken: true }
    ColumnLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gapSmall

        Heading { text: "#chVariants" }
        ScrollView {
            id: scroll

            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentName: "Scrolled"

            contents: ColumnNode { name: "Content"; width: scroll.width; spacing: Theme.gap }
        }
        ActionButton { name: "PngButton"; text: "PNG"; tone: "ink"; compact: true; Layout.fillWidth: true }
    }
}

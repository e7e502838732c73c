import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A book's three tabs below the top panel; only the chosen tab's container has a panel.
Panel {
    id: root

    // The height of the top panel above it, which the screen writes.
    property real topInset: Theme.topBarHeight

    Backdrop {}
    RowNode {
        id: tabs

        name: "pfTabGroup"
        anchors { left: parent.left; top: parent.top; leftMargin: Theme.margin; topMargin: root.topInset + Theme.gap }
        spacing: Theme.gapSmall

        Tab {
            name: "ChaptersTab"; text: "#eChaptersTab"; checked: true
            Attach { type: "Elements.TabItem"; property string name: "CHAPTERS" }
        }
        Tab {
            name: "DescriptionTab"; text: "#eDescriptionTab"
            Attach { type: "Elements.TabItem"; property string name: "DESCRIPTION" }
        }
        Tab {
            name: "CharactersTab"; text: "#eCharactersTab"
            Attach { type: "Elements.TabItem"; property string name: "CHARACTERS" }
        }
        Attach { type: "Elements.TabGroup" }
    }
    Item {
        anchors { fill: parent; topMargin: root.topInset + Theme.touch + Theme.gap }

        Node { name: "ChaptersContent"; anchors.fill: parent }
        Node { name: "DescriptionContent"; anchors.fill: parent }
        Node { name: "PersonContent"; anchors.fill: parent }
    }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A book's three tabs below the top panel; only the chosen tab's container has a panel.
Panel {
    RowNode {
        id: tabs

        name: "pfTabGroup"
        anchors { left: parent.left; top: parent.top; leftMargin: Theme.margin; topMargin: Theme.topBarHeight + Theme.gap }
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
        anchors { fill: parent; topMargin: Theme.topBarHeight + Theme.touch + 2 * Theme.gap }

        Node { name: "ChaptersContent"; anchors.fill: parent }
        Node { name: "DescriptionContent"; anchors.fill: parent }
        Node { name: "PersonContent"; anchors.fill: parent }
    }
}

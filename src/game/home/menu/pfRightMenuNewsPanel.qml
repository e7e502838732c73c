import QtQuick
import Taleon.Scene
import Taleon.Kit

SidePanel {
    title: "#leftMenuNews"

    ScrollList { anchors.fill: parent; listName: "NewsList"; padding: Theme.margin; spacing: Theme.margin }
    NothingHere { active: false; glyph: "news"; text: "#noMenuNews" }
}

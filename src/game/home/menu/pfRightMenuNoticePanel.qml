import QtQuick
import Taleon.Scene
import Taleon.Kit

SidePanel {
    title: "#leftMenuNotice"

    NothingHere { glyph: "bell"; text: "#noMenuNotice" }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    id: root

    property bool taken

    title: "#yourAward"; titleName: "Title"; glyph: "hanger"; spacing: 24

    PrizeCarousel {}
    Body { name: "Description"; text: "#wardrobeAward" }
    Heading { name: "BookName"; centered: true; font.pixelSize: 52; Layout.topMargin: -16 }
    ActionButton { name: "TakeButton"; labelName: "TakeText"; tone: root.taken ? "ink" : "gold"; glyph: root.taken ? "check" : "" }
    ActionButton { name: "BackTapButton"; active: false; text: "#close"; tone: "clear" }
}

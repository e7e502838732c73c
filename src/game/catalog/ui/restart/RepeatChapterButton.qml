import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

ActionButton {
    name: "RepeatChapterButton"; labelName: "RepeatLabel"; text: "#repeatLastChapter"

    PriceTag { name: "PriceTag"; emblem: "key"; labelName: "PriceText"; active: false }
}

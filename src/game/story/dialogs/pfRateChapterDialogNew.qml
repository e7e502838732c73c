import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    title: "#rateChapterTitle"; emblem: "book"

    Body { text: "#rateChapterMessage" }
    HBox { name: "ContainerStars"; centered: true; spacing: Theme.gapSmall }
    ActionButton { name: "CloseButton"; text: "#continue" }
}

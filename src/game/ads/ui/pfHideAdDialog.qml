import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    title: "#hideAdTitle"; emblem: "diamond"; closeName: "CloseButton"

    Body { text: "#hideAdDescription" }
    ActionButton { name: "Shop"; text: "#hideAdShop"; glyph: "shop" }
    ActionButton { name: "ContinueButton"; text: "#hideAdContinue"; tone: "ink" }
}

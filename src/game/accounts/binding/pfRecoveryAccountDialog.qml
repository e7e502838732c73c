import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    title: "#recoveryAccountTitle"; glyph: "replay"; closeName: "CloseButton"

    Body { name: "DescriptionText"; text: "#recoveryAccountDescription" }
    VBox { name: "pfGPAButton"; ActionButton { name: "GoogleButton"; text: "Google Play Games"; glyph: "play"; tone: "ink" } }
    VBox { name: "pfGCButton"; ActionButton { name: "AppleButton"; text: "Game Center"; glyph: "trophy"; tone: "ink" } }
    VBox { name: "pfFacebookButton"; ActionButton { name: "FacebookButton"; text: "Facebook"; glyph: "friends"; tone: "ink" } }
}

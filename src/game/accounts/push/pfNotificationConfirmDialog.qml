import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    title: "#notificationConfirmTitle"; glyph: "bell"; closeName: "CloseButton"

    Card { sunken: true; Body { text: "#notificationAdvantages"; centered: false; lineHeight: 1.5 } }
    ActionButton { name: "AllowButton"; text: "#notificationAllow" }
}

import QtQuick
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    title: "#promoCodeTitle"
    glyph: "ticket"
    closeName: "CloseButton"

    Body { text: "#promoCodeHint"; color: Theme.textMuted }
    TextField { name: "PromoCodeInput"; placeholder: "#promoCodePlaceholder" }
    ActionButton { name: "ApplyButton"; text: "#promoCodeApply" }
}

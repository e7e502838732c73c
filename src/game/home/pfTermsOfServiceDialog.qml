import QtQuick
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    title: "#termsDialogTitle"
    emblem: "book"

    Body { text: "#termsDialogMessage" }
    VBox {
        spacing: Theme.gapSmall

        MenuRow { name: "TermsofServiceButton"; glyph: "book"; text: "#termsDialogTerms" }
        MenuRow { name: "PrivacyPolicyUSButton"; glyph: "shield"; text: "#termsDialogPrivacyUs" }
        MenuRow { name: "PrivacyPolicyEUButton"; glyph: "shield"; text: "#termsDialogPrivacyEu" }
    }
    ActionButton { name: "OKButton"; text: "#termsDialogAccept" }
}

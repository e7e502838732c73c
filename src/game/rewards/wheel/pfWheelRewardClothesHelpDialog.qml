import QtQuick
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    title: "#wardrobePrizeTitle"; glyph: "hanger"; closeName: "CloseButton"

    PrizeCarousel {}
    Body { text: "#wardrobePrizeHint" }
}

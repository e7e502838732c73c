import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    title: "Read it again?"; emblem: "book"; closeName: "CloseButton"

    Body { name: "Message"; text: "The chapter starts over, and the choices that you made in it are forgotten." }
    HBox {
        ActionButton { name: "NoButton"; text: "Not now"; tone: "ink" }
        ActionButton {
            name: "YesButton"; text: "Replay"

            PriceTag { emblem: "key"; labelName: "Price"; text: "2" }
        }
    }
}

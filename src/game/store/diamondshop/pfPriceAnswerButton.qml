import QtQuick
import Taleon.Scene
import Taleon.Kit

ActionButton {
    tone: "rose"
    labelName: "Text"

    PriceTag { labelName: "PriceText" }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    title: "#rateAppTitle"; emblem: "heart"

    HBox {
        centered: true

        Repeater { model: 5; Emblem { emblem: "star"; size: 104 } }
    }
    Body { name: "DescriptionText"; text: "#rateDescription" }
    ActionButton { name: "RateNowButton"; text: "#rateAppNow" }
    ActionButton { name: "RateLaterButton"; text: "#rateAppLater"; tone: "clear" }
}

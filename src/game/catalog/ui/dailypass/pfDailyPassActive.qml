import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Card {
    implicitWidth: Theme.dialogWidth

    HBox {
        Emblem { emblem: "dailyPass"; size: 110 }
        VBox {
            spacing: 6

            Body { name: "NoticeDailyPass"; text: "#dailyPassNotice"; centered: false }
            HBox {
                Caption { name: "TextTimer"; text: "#dailyPassExpirationNotice"; centered: false }
                Strong { name: "TimerDailyPass"; color: Theme.gold }
            }
        }
    }
}

import QtQuick
import Taleon.Scene
import Taleon.Kit

GiftBanner { picture: "txWheelStock"; title: "#wheelTitle"; text: "#wheelStockText"; action: "#spin" }

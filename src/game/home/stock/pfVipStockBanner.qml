import QtQuick
import Taleon.Scene
import Taleon.Kit

GiftBanner { picture: "txVipStock"; title: "#vipState"; text: "#vipStockText"; action: "#vipStockAction" }

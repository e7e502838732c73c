import QtQuick
import Taleon.Scene
import Taleon.Kit

GiftBanner { picture: "txFriendsStock"; title: "#friendsStockTitle"; text: "#friendsStockText"; action: "#friendsStockAction" }

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    title: "#dailyPass"; titleName: "Title"; emblem: "dailyPass"; closeName: "prCloseButtonNew"; accent: Theme.tones.violet.edge

    Node { name: "CoverContainer"; implicitWidth: 320; implicitHeight: 480; Layout.alignment: Qt.AlignHCenter }
    Body { name: "MainDescription" }
    Caption { name: "Description"; text: "#dailyPassItemDescription2" }
    ActionButton { name: "pfBigPurpleButton"; labelName: "StartText"; text: "#dailyPass"; tone: "violet" }
}

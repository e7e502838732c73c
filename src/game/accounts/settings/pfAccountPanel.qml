import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

HBox {
    Emblem { name: "AccountIcon"; size: 72 }
    Body { name: "SettingTextTC"; centered: false; lineHeight: 1 }
    ActionButton { name: "EnabledButton"; text: "#settingAccountNotBinded"; compact: true; Layout.minimumWidth: 290 }
    ActionButton { name: "DisabledButton"; text: "#settingAccountBinded"; compact: true; tone: "ink"; active: false; Layout.minimumWidth: 290 }
}

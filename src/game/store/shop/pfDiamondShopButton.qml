import QtQuick
import Taleon.Scene
import Taleon.Kit

Node {
    implicitWidth: diamonds.active ? diamonds.implicitWidth : passes.implicitWidth
    implicitHeight: Theme.touch

    Balance { id: diamonds; name: "DiamondShopButtonContainer"; labelName: "DmdScore" }
    Balance { id: passes; name: "ChoicePassContentContainer"; labelName: "ChoicePassScore"; emblem: "pass"; showsPlus: false; active: false }
}

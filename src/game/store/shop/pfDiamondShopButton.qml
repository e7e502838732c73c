import QtQuick
import Taleon.Scene
import Taleon.Kit

TapArea {
    implicitWidth: diamonds.active ? diamonds.implicitWidth : passes.implicitWidth
    implicitHeight: Theme.touch

    // They lend their looks; the tap goes to the root.
    Balance { id: diamonds; name: "DiamondShopButtonContainer"; labelName: "DmdScore"; blocksInput: false }
    Balance { id: passes; name: "ChoicePassContentContainer"; labelName: "ChoicePassScore"; emblem: "pass"; showsPlus: false; blocksInput: false; active: false }
}

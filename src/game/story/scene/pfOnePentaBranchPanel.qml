import QtQuick
import Taleon.Scene
import Taleon.Kit

BranchStage {
    id: root

    leftTrigger: "OnLeftOpen"; leftEnd: "anLeftOpened"
    rightTrigger: "OnRightOpen"; rightEnd: "anRightOpened"

    BranchCard { name: "Choice"; anchors.centerIn: parent; fate: root.lean }
}

import QtQuick
import Taleon.Scene
import Taleon.Kit

BranchStage {
    id: root

    leftTrigger: "OnLeftBranch"; leftEnd: "anLeftClosed"
    rightTrigger: "OnRightBranch"; rightEnd: "anRightClosed"

    BranchCard { name: "LeftChoice"; anchors.centerIn: parent; fate: -root.lean; shiftX: -250 + 150 * glory - 50 * defeat }
    BranchCard { name: "RightChoice"; anchors.centerIn: parent; fate: root.lean; shiftX: 250 - 150 * glory + 50 * defeat }
}

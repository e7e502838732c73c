import QtQuick
import Taleon.Scene
import Taleon.Kit

// How far a task or a pack of tasks has come: a bar, then the button for its award, then a tick. Code shows one.
Node {
    id: root

    property string tone: "gold"
    readonly property alias taken: mark.active

    implicitWidth: 236
    implicitHeight: Theme.touch

    Node {
        name: "ProgressContainer"
        anchors.fill: parent

        Strong { name: "ProgressBarValue"; y: 18; width: parent.width; font.pixelSize: Theme.fontSmall + 2 }
        ProgressBar { name: "ProgressBarImg"; y: 72; width: parent.width; tone: root.tone }
    }
    ActionButton { name: "RewardButton"; active: false; anchors.fill: parent; text: "#take"; tone: "mint"; compact: true }
    DoneMark { id: mark; name: "TaskDoneContainer"; active: false; anchors.centerIn: parent; size: 84 }
}

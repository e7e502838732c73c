import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// What a grant gives and to whom, before it is sent.
DialogFrame {
    title: "#acceptRewardTitle"
    glyph: "gift"
    closeName: "CloseButton"
    defaultName: "AcceptButton"

    Body { name: "AcceptTitle" }
    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapSmall

        ActionButton { name: "CancelButton"; text: "#rewardCancel"; tone: "ink"; Layout.fillWidth: true }
        ActionButton { name: "AcceptButton"; text: "#rewardAccept"; Layout.fillWidth: true }
    }
}

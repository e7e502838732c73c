import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

FloatingButton {
    emblem: "crown"; accent: Theme.roseLight

    FloatingTimer { tone: "rose" }
    Chip {
        name: "RewardBadge"; text: "#vipRewardAvailable"; tone: "mint"; active: false
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
        fontSize: Theme.fontTiny - 4
    }
}

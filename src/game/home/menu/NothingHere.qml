import QtQuick
import Taleon.Scene
import Taleon.Kit

// What a right panel shows in its middle when it has nothing to list.
EmptyState {
    name: "ComingSoonContainer"; labelName: "ComingSoonText"
    anchors { centerIn: parent; verticalCenterOffset: -Theme.topBarHeight }
    width: Theme.dialogWidth
}

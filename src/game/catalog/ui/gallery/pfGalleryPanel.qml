import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Panel {
    id: root

    ScrollRow { id: tabs; listName: "TabsContainer"; y: Theme.gapSmall; width: root.width; spacing: Theme.gapSmall; sidePadding: Theme.gap }
    ScrollList {
        anchors { top: tabs.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: Math.min(root.width, 1080)
        spacing: 0
        endPadding: Theme.gap

        Caption { text: "#galleryHint"; Layout.margins: Theme.margin; Layout.topMargin: Theme.gapSmall; Layout.bottomMargin: 0 }
        // Cells are scaled down inside their places, which leaves the gaps.
        TileGrid { name: "CutsceneContainer"; columnSpacing: -40; rowSpacing: -76; Layout.alignment: Qt.AlignLeft; Layout.leftMargin: 1; Layout.fillWidth: true }
    }
    Node {
        name: "LoadingCircle"; anchors.centerIn: parent; width: 140; height: 140

        Spinner { visible: motion.shown > 0; opacity: motion.shown }
        OpenClose { id: motion; autoOpen: false; openTrigger: "Start"; closeTrigger: "Stop" }
    }
}

import QtQuick
import Taleon.Scene
import Taleon.Kit

// The root of a panel that code slides in from the right. What is declared inside fills the area below the header.
Panel {
    id: root

    default property alias bodyContents: body.data
    property alias title: header.title

    data: [
        Panel {
            name: "GeneralContainer"
            blocksInput: true

            PanelHeader { id: header; width: root.width; titleName: "TitleTC"; backName: "CloseButton" }
            Node {
                id: body
                anchors { top: header.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                width: Math.min(root.width, 1080)
            }
        },
        OpenClose { openDuration: 0; closeDuration: 0 }
    ]
}

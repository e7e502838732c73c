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

            // As wide as the body, so that on a tablet the back button stands above the content's edge.
            PanelHeader {
                id: header

                anchors.horizontalCenter: parent.horizontalCenter
                width: body.width
                titleName: "TitleTC"
                backName: "CloseButton"
            }
            Node {
                id: body
                anchors { top: header.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                width: Math.min(root.width, 1080)
            }
        },
        OpenClose { openDuration: 0; closeDuration: 0 }
    ]
}

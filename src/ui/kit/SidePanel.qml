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

            // The whole width of the safe area, which is wider than the design on a tablet.
            PanelHeader {
                id: header

                width: parent.width
                titleName: "TitleTC"
                backName: "CloseButton"
            }
            Node {
                id: body
                anchors { top: header.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
            }
        },
        OpenClose { openDuration: 0; closeDuration: 0 }
    ]
}

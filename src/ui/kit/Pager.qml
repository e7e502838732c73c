import QtQuick
import Taleon.Scene

// Pages that are swiped sideways and snap, over a row of dots. Code adds them through DynamicContent; each is as large
// as the pager, and a child of "Content".
Node {
    id: root

    property string pageTemplate: "pfPage"
    // From the bottom edge; negative puts the dots below the pages.
    property real dotsMargin: 24

    Item {
        anchors.fill: parent
        clip: true

        Node { id: pages; name: "Content"; anchors.fill: parent }
    }
    HBox {
        id: dots

        name: "Pagination"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: root.dotsMargin }
        spacing: 12
    }
    Attach {
        property Item content: pages
        property Item pagination: dots
        property string panelTemplate: root.pageTemplate

        type: "DynamicContent"
    }
}

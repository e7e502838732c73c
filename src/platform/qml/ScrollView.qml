import QtQuick
import Taleon.Scene

// What is declared inside goes into the child "Content", which grows with it along the axes that scroll.
Node {
    id: root

    default property alias contents: content.data
    property bool horizontal: false
    property bool vertical: true
    property alias contentName: content.name
    // Room after the last item.
    property real endPadding
    readonly property alias flickable: flickable
    readonly property alias content: content

    blocksInput: true

    Flickable {
        id: flickable

        anchors.fill: parent
        clip: true
        interactive: root.interactable && (root.horizontal || root.vertical)
        contentWidth: content.width
        contentHeight: content.height
        flickableDirection: !root.horizontal ? Flickable.VerticalFlick : root.vertical ? Flickable.HorizontalAndVerticalFlick : Flickable.HorizontalFlick
        maximumFlickVelocity: 9000
        flickDeceleration: 3500

        Node {
            id: content

            name: "Content"
            centersChildren: false
            width: root.horizontal ? childrenRect.x + childrenRect.width + root.endPadding : root.width
            height: root.vertical ? childrenRect.y + childrenRect.height + root.endPadding : root.height
        }
    }
    Attach { type: "ScrollView" }
}

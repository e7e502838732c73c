import QtQuick
import Taleon.Kit

// The bar of a long list that can be dragged, so that a list too long for the wheel is crossed in one move; a press
// beside the bar brings it there. It shows while the list moves and while the pointer is on its strip at the right
// edge. `flickable` is the list's (a ScrollView's `flickable`).
Item {
    id: root

    required property Flickable flickable
    readonly property real travel: Math.max(0, flickable.contentHeight - flickable.height)

    x: parent.width - width
    width: 40
    height: parent.height
    visible: travel > 0

    Rectangle {
        id: thumb

        anchors.right: parent.right
        width: grip.containsMouse || grip.pressed ? 20 : 8
        height: Math.max(80, root.flickable.visibleArea.heightRatio * root.height)
        y: root.travel > 0 ? Math.min(Math.max(root.flickable.contentY / root.travel, 0), 1) * (root.height - height) : 0
        radius: width / 2
        color: Theme.alpha(Theme.textMuted, grip.pressed ? 0.8 : 0.45)
        opacity: root.flickable.moving || grip.containsMouse || grip.pressed ? 1 : 0
    }
    MouseArea {
        id: grip

        // Where on the bar it was taken, so that it does not jump under the pointer.
        property real takenAt: 0

        function follow(y) {
            const track = root.height - thumb.height;
            const share = track > 0 ? Math.min(Math.max((y - takenAt) / track, 0), 1) : 0;
            root.flickable.cancelFlick();
            root.flickable.contentY = share * root.travel;
        }

        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        onPressed: mouse => {
            const onThumb = mouse.y >= thumb.y && mouse.y <= thumb.y + thumb.height;
            takenAt = onThumb ? mouse.y - thumb.y : thumb.height / 2;
            follow(mouse.y);
        }
        onPositionChanged: mouse => {
            if (pressed) {
                follow(mouse.y);
            }
        }
    }
}

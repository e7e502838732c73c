import QtQuick
import Taleon.Scene
import Taleon.Kit

// The right side of the chapter editor, 405 pixels across on a 1600-pixel screen: the editing panel of the caret's
// row, or the play-test.
Node {
    anchorMin: Qt.point(1, 0)
    anchorMax: Qt.point(1, 1)
    pivot: Qt.point(1, 0.5)
    sizeDelta: Qt.point(1000, -200)
    anchoredPosition: Qt.point(-25, -75)
    blocksInput: true

    Plate { anchors.fill: parent; tone: "glass"; radius: Theme.radiusSmall }
    Node {
        id: settings
        name: "SettingsContainer"
        anchors { fill: parent; margins: Theme.gapSmall; bottomMargin: Theme.touch + Theme.gap }
    }
    // With neither a row's panel nor the play-test shown, the panel says what comes here. The panels kept for later
    // rows, and those made ahead, rest hidden in the container.
    EmptyState {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        glyph: "edit"
        text: "#rightPanelEmpty"
        labelName: "EmptyHint"
        visible: {
            if (player.active) {
                return false;
            }
            for (let index = 0; index < settings.children.length; ++index) {
                if (settings.children[index].visible) {
                    return false;
                }
            }
            return true;
        }
    }
    Node {
        id: player
        name: "PlayerContainer"
        anchors.fill: parent
        clip: true
        active: false

        Rectangle { anchors.fill: parent; color: Theme.ink; radius: Theme.radiusSmall }
        // A phone screen of the design size, scaled by the panel to its width; a click on it is a tap of the story,
        // and so are Space and Return while it holds the keyboard's ring. What the story draws beyond the screen's
        // edges, a tall figure's legs, is cut as the phone cuts it, and the ring is drawn inside.
        Node {
            id: stage

            property bool keyFocus: false

            name: "Stage"
            clip: true
            anchorMin: Qt.point(0.5, 1)
            anchorMax: Qt.point(0.5, 1)
            pivot: Qt.point(0.5, 1)
            sizeDelta: Qt.point(1080, 1920)
            blocksInput: true

            FocusRing { visible: stage.keyFocus; spread: -thickness; thickness: 16; radius: 24; z: 1 }
        }
    }
    Node { name: "Other"; anchors.fill: parent; active: false }
    IconButton {
        name: "UpdateButton"
        glyph: "replay"
        size: 90
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall }
    }
}

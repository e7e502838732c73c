import QtQuick
import Taleon.Scene
import Taleon.Kit

// The tile of one background: its picture or a resting copy of its animation, its id, and a button that plays and
// stops the animation.
Node {
    // Story backgrounds are upright, as the phone holds them.
    implicitWidth: 220
    implicitHeight: 340

    Plate { anchors.fill: parent; tone: "ink"; radius: Theme.radiusSmall }
    Picture { name: "Image"; anchors { fill: parent; margins: 8; bottomMargin: 44 } fillMode: Image.PreserveAspectFit }
    Node { name: "AnimPrefabContainer"; anchors { fill: parent; margins: 8; bottomMargin: 44 } clip: true }
    // The whole width is the id's, which shrinks a little before it is cut: ids that differ only at the end must differ
    // on the tile.
    Caption {
        name: "NameText"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
        color: Theme.text
        elide: Text.ElideRight
        maximumLineCount: 1
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 22
    }
    Node {
        id: playAnim

        property bool playing: false

        name: "PlayAnim"
        // On the picture's corner, clear of the id.
        anchors { right: parent.right; bottom: parent.bottom; margins: 12; bottomMargin: 52 }
        width: 40
        height: 40
        blocksInput: true

        Plate { anchors.fill: parent; tone: "glass"; radius: width / 2 }
        Glyph { anchors.centerIn: parent; glyph: playAnim.playing ? "pause" : "play"; size: 24; color: Theme.gold }
    }
}

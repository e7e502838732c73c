import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// One character of a book: a preview, its names and the ways to work on it.
Node {
    implicitWidth: 580
    implicitHeight: 900

    CardPlate {}
    Node {
        name: "ImageContainer"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: names.top; margins: Theme.gapSmall }
        clip: true
    }
    Glyph { name: "LinkImage"; glyph: "link"; size: 64; color: Theme.sky; active: false; anchors { left: parent.left; top: parent.top; margins: Theme.gap } }
    Chip { name: "ReturnButton"; text: "#eNotReleased"; tone: "rose"; active: false; anchors { right: parent.right; top: parent.top; margins: Theme.gap } }
    ColumnLayout {
        id: names

        anchors { left: parent.left; right: parent.right; bottom: buttons.top; margins: Theme.gapSmall }
        spacing: 0

        Heading { name: "TitleText"; elide: Text.ElideRight; maximumLineCount: 1; Layout.fillWidth: true }
        Caption { name: "NameText"; centered: false; Layout.fillWidth: true }
    }
    RowLayout {
        id: buttons

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall }
        // Five buttons fit the card: each takes a little more than its plate, less than a touch's width.
        spacing: 4

        IconButton { name: "ClothesButton"; glyph: "hanger"; size: 80; implicitWidth: 100
            Attach { type: "ToolHint"; property string text: "#hintCharacterClothes"; property bool above: true }
        }
        IconButton { name: "AppearanceButton"; glyph: "profile"; size: 80; implicitWidth: 100
            Attach { type: "ToolHint"; property string text: "#hintCharacterLook"; property bool above: true }
        }
        IconButton { name: "EditButton"; glyph: "edit"; size: 80; implicitWidth: 100
            Attach { type: "ToolHint"; property string text: "#hintCharacterEdit"; property bool above: true }
        }
        IconButton { name: "DublicateButton"; glyph: "copy"; size: 80; implicitWidth: 100
            Attach { type: "ToolHint"; property string text: "#hintCharacterCopy"; property bool above: true }
        }
        Item { Layout.fillWidth: true }
        IconButton { name: "DeleteButton"; glyph: "trash"; tone: "danger"; size: 80; implicitWidth: 100
            Attach { type: "ToolHint"; property string text: "#hintCharacterDelete"; property bool above: true }
        }
    }
}

import QtQuick
import Taleon.Scene
import Taleon.Kit

// A drop-down list, as tall as a field beside it. Its open list lies above every dialog.
Dropdown {
    id: root

    readonly property int visibleRows: 6
    // Room above and below the plate, for a drop-down inside a list row.
    property int inset: 0
    // The keyboard's focus is on it: a form that walks its controls by keys sets it.
    property bool keyFocus: false

    implicitWidth: 420
    implicitHeight: Theme.buttonHeight

    CardPlate { id: plate; sunken: true; edgeColor: root.expanded ? Theme.gold : Theme.outline; anchors { topMargin: root.inset; bottomMargin: root.inset } }
    FocusRing { visible: root.keyFocus; anchors.fill: plate; radius: plate.radius + spread }
    Body {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: 88 }
        text: root.currentText; centered: false; maximumLineCount: 1; elide: Text.ElideRight
    }
    Glyph {
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        glyph: root.expanded ? "chevronUp" : "chevronDown"; size: 44; color: Theme.gold
    }
    Node {
        name: "Dropdown List"
        y: root.height
        width: root.width
        height: Math.min(root.options.length, root.visibleRows + 0.5) * Theme.touch

        Attach { type: "Canvas"; property int order: 9000 }
        Item {
            anchors.fill: parent
            visible: root.expanded

            Scrim { color: "transparent"; onClicked: root.expanded = false }
            CardPlate { highlighted: true }
            ListView {
                anchors { fill: parent; margins: Theme.line }
                clip: true
                model: root.expanded ? root.options : []
                currentIndex: root.currentIndex
                // Qt 6.4's qmllint takes the file's ids for unknown names inside a delegate.
                // qmllint disable unqualified
                delegate: Body {
                    required property int index
                    required property string modelData

                    width: root.width
                    height: Theme.touch
                    body.leftPadding: Theme.gap
                    text: modelData; centered: false; blocksInput: true
                    color: index === root.currentIndex ? Theme.gold : Theme.text
                    onClicked: root.choose(index)
                }
                // qmllint enable unqualified
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// One variable of one chapter: the chapter's number and the name. A double click puts it at the caret.
Node {
    implicitHeight: 80
    Layout.fillWidth: true

    TapArea {
        name: "RowButton"
        anchors.fill: parent

        CardPlate { anchors.fill: parent; z: -1 }
        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gapSmall; rightMargin: Theme.gapSmall }
            spacing: Theme.gapSmall

            Strong { name: "ChapterText"; color: Theme.gold; Layout.preferredWidth: 70 }
            Body { name: "VariableText"; centered: false; maximumLineCount: 1; elide: Text.ElideRight; Layout.fillWidth: true }
        }
    }
}

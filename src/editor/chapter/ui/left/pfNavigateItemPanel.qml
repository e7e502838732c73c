import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// One navigation row: the icon of its kind, its line and the instruction's preview. A click takes the caret there.
Node {
    implicitHeight: 80
    Layout.fillWidth: true
    Layout.bottomMargin: Theme.gapSmall / 2

    TapArea {
        name: "RowButton"
        anchors.fill: parent

        CardPlate { anchors.fill: parent; z: -1 }
        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gapSmall; rightMargin: Theme.gapSmall }
            spacing: Theme.gapSmall

            Picture { name: "Icon"; Layout.preferredWidth: 48; Layout.preferredHeight: 48; fillMode: Image.PreserveAspectFit }
            Body { name: "Text"; centered: false; maximumLineCount: 1; elide: Text.ElideRight; Layout.fillWidth: true }
        }
    }
}

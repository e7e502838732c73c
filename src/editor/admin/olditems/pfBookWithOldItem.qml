import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A book whose cast carries the old item, with its tick.
Node {
    implicitHeight: 120
    Layout.fillWidth: true

    CardPlate { anchors.fill: parent; z: -1 }
    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        CheckBox { name: "Toggle"; text: ""; Layout.fillWidth: false; Layout.leftMargin: Theme.gap }
        Body { name: "BookId"; Layout.fillWidth: false; Layout.preferredWidth: 160 }
        Body { name: "BookName"; centered: false; maximumLineCount: 1; elide: Text.ElideRight; Layout.fillWidth: true; Layout.rightMargin: Theme.gap }
    }
}

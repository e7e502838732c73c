import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// One scheduled notification: its number and time, its audience, then its title and message.
RowNode {
    implicitHeight: 170
    fillsWidth: true
    Layout.fillWidth: true
    spacing: Theme.gap

    data: CardPlate { z: -1 }

    Strong { name: "IndexText"; Layout.preferredWidth: 110; Layout.leftMargin: Theme.gap }
    ColumnLayout {
        spacing: 0
        Layout.preferredWidth: 900
        Layout.fillWidth: false

        Body { name: "TimeText"; centered: false }
        Caption { name: "FilterText"; centered: false; maximumLineCount: 1; elide: Text.ElideRight; Layout.fillWidth: true }
    }
    ColumnLayout {
        spacing: 0
        Layout.fillWidth: true
        Layout.rightMargin: Theme.gap

        Strong { name: "TitleText"; centered: false; Layout.alignment: Qt.AlignLeft; Layout.fillWidth: true }
        Body { name: "MessageText"; centered: false; maximumLineCount: 2; elide: Text.ElideRight; Layout.fillWidth: true }
    }
}

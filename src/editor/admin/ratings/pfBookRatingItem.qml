import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// One book's rating in one language, in the columns of the ratings list.
Node {
    implicitHeight: 130
    Layout.fillWidth: true

    CardPlate { anchors.fill: parent; z: -1 }
    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Body { name: "BookText"; centered: false; maximumLineCount: 1; elide: Text.ElideRight; Layout.fillWidth: true; Layout.leftMargin: Theme.gap }
        Body { name: "PreviousRatingText"; Layout.fillWidth: false; Layout.preferredWidth: 360; horizontalAlignment: Text.AlignHCenter }
        Body { name: "PreviousViewsText"; Layout.fillWidth: false; Layout.preferredWidth: 360; horizontalAlignment: Text.AlignHCenter }
        Body { name: "CurrentRatingText"; font.bold: true; Layout.fillWidth: false; Layout.preferredWidth: 360; horizontalAlignment: Text.AlignHCenter }
        Body { name: "CurrentViewsText"; font.bold: true; Layout.fillWidth: false; Layout.preferredWidth: 360; horizontalAlignment: Text.AlignHCenter }
        IconButton { name: "EditButton"; glyph: "edit"; size: Theme.touch; tone: "ink"; Layout.rightMargin: Theme.gap }
    }
}

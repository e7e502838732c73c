import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

TapArea {
    implicitWidth: 984
    implicitHeight: 620
    Layout.fillWidth: true

    CardPlate { radius: Theme.radiusLarge; edgeColor: Theme.alpha(Theme.gold, 0.45) }
    Cover { id: cover; name: "CoverImage"; x: 28; y: 28; width: 376; height: 564; radius: Theme.radius }
    VBox {
        anchors { left: cover.right; right: parent.right; top: cover.top; bottom: cover.bottom; leftMargin: Theme.gap; rightMargin: Theme.gap; topMargin: 8 }
        spacing: Theme.gapSmall
        fillsHeight: true

        Chip { labelName: "TagText"; tone: "violet"; visible: text !== ""; Layout.alignment: Qt.AlignLeft }
        Heading { name: "TitleText"; color: Theme.goldLight; maximumLineCount: 2; elide: Text.ElideRight }
        Caption {
            name: "DescriptionText"; centered: false; verticalAlignment: Text.AlignTop; elide: Text.ElideRight
            Layout.fillHeight: true; Layout.preferredHeight: 1
        }
        ActionButton { name: "StartButton"; labelName: "StartText"; glyph: "play"; implicitHeight: Theme.touch }
    }
}

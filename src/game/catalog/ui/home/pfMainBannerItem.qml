import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit
import "../common"

// A page of the carousel: the picture melts into the page below it, where its title and button stand.
Node {
    implicitWidth: 1080
    implicitHeight: 840
    Layout.fillWidth: true

    Cover { id: art; name: "BannerImage"; anchors { top: parent.top; left: parent.left; right: parent.right } height: 720; radius: 0; verticalFocus: 0.3 }
    Shade { anchors { left: parent.left; right: parent.right; bottom: art.bottom; bottomMargin: -1 } height: 330; bottomOpacity: 1 }
    Shade { anchors { left: parent.left; right: parent.right; top: art.bottom; bottom: parent.bottom } topOpacity: 1; bottomOpacity: 0 }
    VBox {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 44 }
        spacing: 6

        Title { name: "BannerTitle"; color: Theme.text; font.pixelSize: 88; maximumLineCount: 2; elide: Text.ElideRight }
        Caption { name: "BannerTags"; color: Theme.goldLight; maximumLineCount: 1; elide: Text.ElideRight }
        ActionButton {
            name: "StartLastReadBook"; labelName: "StartText"; glyph: "play"; active: false
            implicitHeight: Theme.touch
            Layout.fillWidth: false
            Layout.preferredWidth: Math.max(480, implicitWidth)
            Layout.topMargin: 18

            ChapterPrice { keyName: "KeyIcon"; diamondName: "DiamondIcon" }
        }
    }
}

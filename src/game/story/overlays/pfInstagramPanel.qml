import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

FadingPanel {
    id: root

    Scrim { blocksInput: false }
    Item {
        anchors.centerIn: parent
        width: Theme.dialogWidth
        height: post.implicitHeight
        scale: 0.9 + 0.1 * root.shown

        Plate { topColor: "white"; bottomColor: Theme.parchment; edgeWidth: 0; radius: Theme.radiusLarge }
        VBox {
            id: post

            width: parent.width
            padding: 36
            spacing: 24

            Cover { name: "Photo"; Layout.fillWidth: true; Layout.preferredHeight: 848; placeholderGlyph: "camera" }
            RowLayout {
                spacing: 16

                Glyph { glyph: "heart"; filled: true; color: Theme.rose }
                Strong { name: "Likes"; color: Theme.textDark }
                Spacer {}
                Glyph { glyph: "chat"; color: Theme.textDark }
                Glyph { glyph: "bookmark"; color: Theme.textDark }
            }
            Body { name: "Text"; centered: false; color: Theme.textDark }
        }
    }
}

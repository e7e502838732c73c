import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

FadingPanel {
    id: root

    Shade { x: -Theme.bleed; y: root.height - 460; width: root.width + 2 * Theme.bleed; height: 460; topOpacity: 0; bottomOpacity: 0.95 }
    ColumnLayout {
        x: Theme.margin
        y: root.height - 210
        width: root.width - 2 * x
        spacing: 28

        Body { name: "TitleText"; centered: false; font.weight: Font.DemiBold; maximumLineCount: 1; elide: Text.ElideRight }
        RowLayout {
            spacing: Theme.gap

            Glyph { glyph: "pause"; color: "white" }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 10
                color: Theme.alpha("white", 0.3)

                Rectangle { width: parent.width * 0.4; height: 10; color: Theme.gold }
            }
            Glyph { glyph: "sound"; color: "white" }
        }
    }
}

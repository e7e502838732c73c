import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit
import "../scene"

// The bar of a channel or a stream along the bottom of the screen. What is declared inside stands beside the views.
FadingPanel {
    id: root

    default property alias counts: countRow.data
    property string views
    property bool subscribed
    property string tone
    readonly property color accent: Theme.tones[tone].top

    Rectangle {
        y: root.height - 330
        x: -Theme.bleed
        width: root.width + 2 * Theme.bleed
        height: 330 + Theme.bleed
        color: Theme.alpha(Theme.night, 0.94)

        Rectangle { width: parent.width; height: 8; color: Theme.outline }
        Rectangle { width: parent.width * 0.45; height: 8; color: root.accent }
    }
    ColumnLayout {
        x: Theme.margin
        y: root.height - 296
        width: root.width - 2 * x
        spacing: 22

        Body { name: "TitleText"; centered: false; font.weight: Font.DemiBold; maximumLineCount: 1; elide: Text.ElideRight }
        RowLayout {
            spacing: 24

            Avatar { size: 132; pictureName: "AvatarContainer"; ringColor: root.accent }
            ColumnLayout {
                spacing: 6

                Body { name: "ChannelText"; centered: false; maximumLineCount: 1; elide: Text.ElideRight }
                RowLayout {
                    id: countRow

                    spacing: 28

                    Count { glyph: "eye"; text: root.views }
                }
            }
            Chip { labelName: "SubscribeText"; tone: root.subscribed ? "ink" : root.tone; fontSize: Theme.fontSmall }
        }
    }
}

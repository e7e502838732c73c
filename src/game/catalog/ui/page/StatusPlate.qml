import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// Stands in the place of the play button when there is nothing to play.
Node {
    property alias glyph: icon.glyph
    property alias text: caption.text
    property alias labelName: caption.name

    implicitHeight: Theme.buttonHeight
    Layout.fillWidth: true

    Plate { tone: "glass"; radius: height / 2; edgeColor: Theme.alpha(Theme.gold, 0.6) }
    RowLayout {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - Theme.gapLarge)
        spacing: Theme.gapSmall

        Glyph { id: icon; size: 52; weight: 2.1; color: Theme.gold }
        Strong { id: caption; color: Theme.goldLight }
    }
}

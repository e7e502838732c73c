import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The script's choices, backgrounds and labels, with the button that reads the text again.
Node {
    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            Heading { text: "#navigateTitle"; centered: false; Layout.fillWidth: true }
            IconButton { name: "NavigateUpdate"; glyph: "replay"; size: 80 }
        }
        ScrollList { name: "NavigateScroller"; listName: "NavigateContent"; spacing: Theme.gapSmall / 2; maxHeight: 100000; Layout.fillHeight: true }
    }
}

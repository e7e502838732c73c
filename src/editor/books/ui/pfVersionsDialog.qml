import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A chapter's saved and published versions, side by side.
DialogFrame {
    titleName: "VersionTitleText"
    glyph: "clock"
    closeName: "CloseButton"
    // Tab walks the Open buttons of the saved versions, then of the published ones.
    keyControls: "VersionContent PublishContent"
    frameWidth: 2400

    RowLayout {
        spacing: Theme.gapLarge
        Layout.fillWidth: true

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop

            SectionHeader { title: "#eSavedVersions" }
            Node {
                name: "VersionContent"
                Layout.fillWidth: true
                implicitHeight: savedList.implicitHeight

                ScrollList { id: savedList; width: parent.width; contentName: "SavedScrollContent"; listName: "Content"; maxHeight: 1300; spacing: Theme.gapSmall / 2 }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop

            SectionHeader { title: "#ePublishedVersions" }
            Node {
                name: "PublishContent"
                Layout.fillWidth: true
                implicitHeight: publishedList.implicitHeight

                ScrollList { id: publishedList; width: parent.width; contentName: "PublishedScrollContent"; listName: "Content"; maxHeight: 1300; spacing: Theme.gapSmall / 2 }
            }
        }
    }
}

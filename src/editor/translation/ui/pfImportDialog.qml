import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The two files of a translation, each typed or chosen, and where a name is looked for.
DialogFrame {
    title: "#importTitle"
    glyph: "download"
    closeName: "CloseButton"
    submitName: "ImportButton"
    keyControls: "SkeletonPathInput SkeletonBrowseButton XliffPathInput XliffBrowseButton ImportButton"
    // Room for the whole path of an export folder on a line.
    frameWidth: Theme.dialogWidth * 1.6

    Caption { text: "#importSkeletonPath"; centered: false }
    RowLayout {
        Layout.fillWidth: true

        TextField { name: "SkeletonPathInput"; placeholder: "#importSkeletonPlaceholder"; Layout.fillWidth: true }
        IconButton { name: "SkeletonBrowseButton"; glyph: "folder"; size: 110; Attach { type: "ToolHint"; property string text: "#importChooseSkeleton" } }
    }
    Caption { text: "#importXliffPath"; centered: false }
    RowLayout {
        Layout.fillWidth: true

        TextField { name: "XliffPathInput"; placeholder: "#importXliffPlaceholder"; Layout.fillWidth: true }
        IconButton { name: "XliffBrowseButton"; glyph: "folder"; size: 110; Attach { type: "ToolHint"; property string text: "#importChooseXliff" } }
    }
    Caption { name: "FoldersText"; centered: false; wrapMode: Text.WrapAnywhere; Layout.fillWidth: true }
    ActionButton { name: "ImportButton"; text: "#importButton"; Layout.topMargin: Theme.gapSmall }
}

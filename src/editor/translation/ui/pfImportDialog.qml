import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    title: "#importTitle"
    glyph: "download"
    closeName: "CloseButton"
    submitName: "ImportButton"
    keyControls: "ImportButton"

    Caption { text: "#importSkeletonPath"; centered: false }
    TextField { name: "SkeletonPathInput"; placeholder: "#importSkeletonPlaceholder"; Layout.fillWidth: true }
    Caption { text: "#importXliffPath"; centered: false }
    TextField { name: "XliffPathInput"; placeholder: "#importXliffPlaceholder"; Layout.fillWidth: true }
    ActionButton { name: "ImportButton"; text: "#importButton"; Layout.topMargin: Theme.gapSmall }
}

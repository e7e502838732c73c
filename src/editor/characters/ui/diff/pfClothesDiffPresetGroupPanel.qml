import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The presets of one type. Code adds one entry for each.
ColumnNode {
    id: group

    property string title

    spacing: 8
    Layout.fillWidth: true

    Caption { text: group.title; centered: false; font.weight: Font.DemiBold; color: Theme.gold; visible: text !== "" }

    Attach { type: "ToggleGroup" }
}

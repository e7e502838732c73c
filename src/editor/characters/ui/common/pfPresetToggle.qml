import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// One preset of a list: its type's icon, its name (bold for a default preset) and its race code. `look` is 0 for a
// preset that is not current, 1 for the current one of another group, 2 for the one being edited.
Toggle {
    id: root

    property int look: 0
    property bool isDefault: false
    // The comparison lists colour the texts by what changed, so the chosen entry keeps a light plate.
    property bool keepsColours: false
    readonly property bool dark: look === 2 && !keepsColours
    property bool keyFocus: false

    implicitWidth: 760
    implicitHeight: 104
    Layout.fillWidth: true

    Plate {
        anchors { topMargin: 6; bottomMargin: 6 }
        radius: Theme.radiusSmall
        topColor: root.dark ? Theme.violet : root.hovered ? Theme.parchment : Theme.parchmentDark
        bottomColor: root.dark ? Qt.darker(Theme.violet, 1.25) : Theme.parchmentDark
        edgeColor: root.look === 2 ? Theme.gold : Theme.alpha(Theme.textDark, 0.2)
        edgeWidth: root.look === 2 ? 6 : Theme.line
    }
    RowLayout {
        anchors { fill: parent; leftMargin: 24; rightMargin: 24 }
        spacing: 20

        Picture { name: "Icon"; blocksInput: true; Layout.preferredWidth: 56; Layout.preferredHeight: 56; fillMode: Image.PreserveAspectFit }
        Body {
            name: "Label"
            centered: false
            maxVisibleCharacters: 22
            font.pixelSize: Theme.fontSmall + 2
            font.weight: root.isDefault ? Font.Bold : Font.Normal
            elide: Text.ElideRight
            maximumLineCount: 1
            Layout.fillWidth: true
        }
        Caption { name: "Code"; font.weight: Font.DemiBold; Layout.preferredWidth: 90 }
        Glyph { name: "Checkmark"; active: false; glyph: "check"; size: 48; weight: 3; color: root.dark ? Theme.gold : Theme.goldDark }
    }
    FocusRing { visible: root.keyFocus; anchors { topMargin: 6 - spread; bottomMargin: 6 - spread } radius: Theme.radiusSmall + spread }
    Node {
        name: "Stroke"; active: false; anchors.fill: parent

        Plate { tone: "clear"; anchors { topMargin: 6; bottomMargin: 6 } radius: Theme.radiusSmall; edgeColor: Theme.violet; edgeWidth: 6; topColor: "transparent"; bottomColor: "transparent" }
    }
}

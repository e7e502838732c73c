import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

ChangeToast {
    id: root

    Picture { name: "PropertyImage"; Layout.preferredWidth: 96; Layout.preferredHeight: 96; fillMode: Image.PreserveAspectFit }
    ColumnLayout {
        spacing: 0

        Strong { name: "CharacteristicName" }
        RowLayout {
            spacing: 8

            Strong { name: "FirstText"; color: Theme.textMuted; font.pixelSize: Theme.fontSmall }
            Glyph { glyph: "chevronRight"; size: 30; color: Theme.textMuted }
            Strong { name: "SecondText"; color: Theme.gold; font.pixelSize: Theme.fontSmall }
        }
    }
    Strong { name: "IncrementText"; color: root.accent; font.pixelSize: Theme.fontHeading }
}

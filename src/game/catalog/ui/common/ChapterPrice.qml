import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A chapter's price on a gold button, in keys until code swaps the icons.
RowLayout {
    property alias keyName: key.name
    property alias diamondName: diamond.name

    visible: key.active || diamond.active
    spacing: 8

    Emblem { id: key; emblem: "key"; active: false }
    Emblem { id: diamond; emblem: "diamond"; active: false }
    Strong { name: "PriceText"; active: false; color: Theme.textDark; font.weight: Font.Bold }
}

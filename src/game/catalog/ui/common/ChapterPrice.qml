import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A chapter's price on a gold button, in keys until code swaps the icons. It stands on a dark pill, as a PriceTag
// does, or a gold key would vanish into the gold.
Item {
    property alias keyName: key.name
    property alias diamondName: diamond.name

    visible: key.active || diamond.active
    implicitWidth: price.implicitWidth + 2 * 22
    implicitHeight: price.implicitHeight + 2 * 6

    Plate { radius: height / 2; edgeWidth: 0; topColor: Theme.ink; bottomColor: Theme.raised }
    RowLayout {
        id: price

        anchors.centerIn: parent
        spacing: 8

        Emblem { id: key; emblem: "key"; active: false }
        Emblem { id: diamond; emblem: "diamond"; active: false }
        Strong { name: "PriceText"; active: false; color: Theme.text; font.weight: Font.Bold }
    }
}

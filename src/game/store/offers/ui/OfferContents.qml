import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The keys and diamonds of an offer.
GridNode {
    id: root

    property int size: 56

    columns: 1
    rowSpacing: 4
    columnSpacing: Theme.gapSmall
    fillsWidth: false

    PriceTag { name: "KeysContainer"; labelName: "KeysText"; emblem: "key"; size: root.size; Layout.alignment: Qt.AlignLeft }
    PriceTag { name: "DiamondsContainer"; labelName: "DiamondsText"; size: root.size; Layout.alignment: Qt.AlignLeft }
}

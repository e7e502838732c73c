import QtQuick
import Taleon.Kit

// A column on a raised, or sunken, plate.
VBox {
    property alias sunken: plate.sunken
    property alias highlighted: plate.highlighted
    readonly property alias plate: plate

    padding: Theme.gap
    spacing: Theme.gapSmall
    data: CardPlate { id: plate; z: -1 }
}

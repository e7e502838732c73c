import QtQuick
import Taleon.Kit

// The fill of a card.
Plate {
    property bool sunken: false
    property bool highlighted: false

    topColor: sunken ? Theme.well : Theme.raised
    bottomColor: sunken ? Theme.well : Theme.surface
    edgeColor: highlighted ? Theme.gold : Theme.alpha(Theme.outline, sunken ? 0.5 : 0.9)
}

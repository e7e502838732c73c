import QtQuick
import Taleon.Kit

// The heading over a shelf or a group of cards, with whatever is declared inside at its right end.
HBox {
    id: root

    property alias title: heading.text
    property alias titleName: heading.name
    property string emblem

    spacing: Theme.gapSmall

    Glyph { visible: root.emblem === ""; glyph: "sparkle"; filled: true; weight: 0; size: 34; color: Theme.gold }
    Emblem { visible: root.emblem !== ""; emblem: root.emblem }
    Heading { id: heading }
}

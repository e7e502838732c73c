import QtQuick
import Taleon.Kit

// The title of a section or a card.
Body {
    centered: false
    font.family: Theme.serif
    font.pixelSize: Theme.fontHeading
    lineHeight: 0.88
}

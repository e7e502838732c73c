import QtQuick
import Taleon.Kit

// Small, quiet text.
Body {
    color: Theme.textMuted
    font.pixelSize: Theme.fontSmall
    lineHeight: 1.05
}

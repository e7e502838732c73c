import QtQuick
import Taleon.Kit

// The title of a dialog or a screen.
Body {
    color: Theme.goldLight
    font.family: Theme.serif
    font.pixelSize: Theme.fontTitle
    lineHeight: 0.88
}

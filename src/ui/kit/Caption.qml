import QtQuick

// Small, quiet text.
Body {
    color: Theme.textMuted
    font.pixelSize: Theme.fontSmall
    lineHeight: 1.05
}

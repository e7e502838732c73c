import QtQuick
import QtQuick.Layouts
import Taleon.Kit

// A number or a short caption, only as wide as its text. Short of room, it takes a second line.
Body {
    font.weight: Font.DemiBold
    font.pixelSize: Theme.fontButton
    lineHeight: 0.95
    maximumLineCount: 2
    elide: Text.ElideRight
    Layout.alignment: Qt.AlignCenter
    Layout.preferredWidth: Math.ceil(implicitWidth)
    Layout.maximumWidth: Math.ceil(implicitWidth)
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The looks of a BindButton.
IconButton {
    property alias picture: image.glyph

    tone: "ink"; size: Theme.touch

    Glyph { id: image; name: "BindImage"; anchors.centerIn: parent }
    LoadingSign { name: "pfLoading"; anchors.centerIn: parent; size: Theme.icon }
}

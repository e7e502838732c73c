import QtQuick
import Taleon.Scene

// A sprite, given by code or named by `source`: an embedded SVG or PNG, or the text of an SVG.
// `color` tints it; without a sprite, fills it.
Node {
    property alias source: picture.source
    property alias color: picture.color
    // Image.Stretch, Image.PreserveAspectFit or Image.PreserveAspectCrop.
    property alias fillMode: picture.fillMode
    // Which part a cropped or fitted sprite keeps to: 0 is the top, 1 the bottom.
    property alias verticalFocus: picture.verticalFocus
    property alias radius: picture.radius
    property alias sliced: picture.sliced
    // "horizontal", "vertical" (from the bottom) or "radial" (clockwise from the top).
    property alias fillMethod: picture.fillMethod
    property alias fillAmount: picture.fillAmount
    property alias effect: picture.effect
    readonly property alias hasSprite: picture.hasSprite

    implicitWidth: picture.implicitWidth
    implicitHeight: picture.implicitHeight

    PictureItem {
        id: picture
        anchors.fill: parent
    }
    Attach { type: "Image" }
}

import QtQuick
import Taleon.Scene

// Text with our own tags. A label without a name is decoration and translates its "#key" by itself.
Node {
    id: root

    property string text
    property bool translated: name === ""
    property alias color: body.color
    property alias linkColor: body.linkColor
    property alias font: body.font
    property alias horizontalAlignment: body.horizontalAlignment
    property alias verticalAlignment: body.verticalAlignment
    property alias wrapMode: body.wrapMode
    property alias elide: body.elide
    property alias maximumLineCount: body.maximumLineCount
    property alias lineHeight: body.lineHeight
    property alias lineHeightMode: body.lineHeightMode
    property alias fontSizeMode: body.fontSizeMode
    property alias minimumPixelSize: body.minimumPixelSize
    property alias style: body.style
    property alias styleColor: body.styleColor
    readonly property alias lineCount: body.lineCount
    readonly property alias contentWidth: body.contentWidth
    readonly property alias truncated: body.truncated
    readonly property alias body: body
    readonly property string shownText: translated ? Texts.translate(text, Texts.revision) : text
    readonly property bool hasTags: shownText.includes("<")
    property string lastLink

    signal linkClicked

    implicitWidth: body.implicitWidth
    implicitHeight: body.implicitHeight

    Text {
        id: body

        anchors.fill: parent
        text: root.hasTags ? Texts.styled(root.shownText, font.pixelSize) : Texts.breakable(root.shownText)
        textFormat: root.hasTags ? Text.StyledText : Text.PlainText
        wrapMode: Text.Wrap
        font.family: "Inter"
        font.pixelSize: 42
        font.hintingPreference: Font.PreferNoHinting
        onLinkActivated: link => {
            root.lastLink = decodeURIComponent(link);
            root.linkClicked();
        }
    }
    Attach { type: "Label" }
}

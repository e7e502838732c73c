import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// Running text, centred, and the base of the kit's other texts. A "#key" is translated, from a template or from code.
Label {
    property bool centered: true
    // "capitalize", "lower" or "upper", for the translations of a named text.
    property string textCase
    property bool autoAlignment: false
    property int maxVisibleLines: -1
    property int maxVisibleCharacters: -1
    property bool truncateWithEllipsis: true

    color: Theme.text
    linkColor: Theme.gold
    font.family: Theme.sans
    font.pixelSize: Theme.fontBody
    lineHeight: 1.12
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    implicitHeight: text === "" ? 0 : body.implicitHeight
    Layout.fillWidth: true

    Attach { type: "UILabel" }
    Attach { type: "LocalizatorComponent" }
}

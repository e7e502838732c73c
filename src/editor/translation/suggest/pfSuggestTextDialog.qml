import QtQuick
import QtQuick.Layouts
import Taleon.Kit

// A long line or wording of a suggestion, a page at a time.
DialogFrame {
    title: "#suggestWording"
    titleName: "TitleText"
    glyph: "eye"
    closeName: "CloseButton"
    keyControls: "LeftButton RightButton"
    frameWidth: 2400

    ScrollList {
        maxHeight: 1300
        Layout.fillWidth: true

        Body { name: "PageText"; centered: false; wrapMode: Text.Wrap; Layout.fillWidth: true }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.alignment: Qt.AlignHCenter

        IconButton { name: "LeftButton"; glyph: "chevronLeft"; tone: "ink" }
        Body { name: "PageCounterText"; Layout.preferredWidth: 400; Layout.fillWidth: false }
        IconButton { name: "RightButton"; glyph: "chevronRight"; tone: "ink" }
    }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    glyph: "clock"

    Body { name: "MessageText" }
    Spinner { Layout.alignment: Qt.AlignHCenter }
}

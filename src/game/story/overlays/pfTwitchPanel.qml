import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

ChannelFrame {
    id: root

    property string viewers

    tone: "violet"

    Count { glyph: "friends"; text: root.viewers }
    Chip { text: "#liveNow"; tone: "danger" }
}

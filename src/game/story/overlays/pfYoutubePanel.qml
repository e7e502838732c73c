import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

ChannelFrame {
    id: root

    property string likes
    property string dislikes

    tone: "danger"

    Count { glyph: "heart"; text: root.likes; stays: true }
    Count { glyph: "heart"; turned: 180; text: root.dislikes; stays: true }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    title: "#confirmStopTitle"; glyph: "offline"

    Body { text: "#confirmStopMessage" }
    ActionButton { name: "CancelButton"; text: "#confirmStopStay" }
    ActionButton { name: "ConfirmButton"; text: "#confirmStopLeave"; tone: "ink" }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    titleName: "TitleText"; glyph: "offline"

    Body { name: "MessageText" }
    ActionButton { name: "CancelButton"; text: "#confirmStopStay" }
    ActionButton { name: "ConfirmButton"; text: "#confirmStopLeave"; tone: "ink" }
}

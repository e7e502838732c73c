import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    // A server that answers busy or failing is there to hear: only one out of reach is shown offline.
    property bool reachable

    titleName: "TitleText"; glyph: reachable ? "info" : "offline"

    Body { name: "MessageText" }
    ActionButton { name: "CancelButton"; text: "#confirmStopStay" }
    ActionButton { name: "ConfirmButton"; text: "#confirmStopLeave"; tone: "ink" }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    title: "#settings"; glyph: "settings"; closeName: "noButton"

    DeviceSwitchRows {}
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    id: root

    property bool loaded

    title: "#adDiamondsTitle"; emblem: "video"; closeName: "CloseButton"

    Body { text: "#adDiamondsHint" }
    Item {
        visible: !root.loaded
        Layout.fillWidth: true
        implicitHeight: 460

        Spinner { anchors.centerIn: parent }
    }
    VBox { name: "Container"; spacing: Theme.gapSmall }
    HBox {
        name: "TimerContainer"
        centered: true
        spacing: 24

        Strong { text: "#adDiamondsNext"; color: Theme.textMuted; font.pixelSize: Theme.fontSmall + 2 }
        Chip { labelName: "RefillTimerText"; glyph: "clock"; fontSize: Theme.fontBody }
    }
}

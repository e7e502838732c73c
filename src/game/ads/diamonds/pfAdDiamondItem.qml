import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

HBox {
    id: root

    // The name of an AdItemStatus.
    property string status: "AVAILABLE"
    readonly property bool available: status === "AVAILABLE"

    spacing: 24

    Emblem { emblem: "diamond"; size: 104; opacity: root.status === "USED" ? Theme.disabledOpacity : 1 }
    Strong {
        name: "DiamondsCount"
        color: root.status === "USED" ? Theme.textMuted : Theme.sky
        font { pixelSize: Theme.fontHeading; weight: Font.Bold }
    }
    Spacer {}
    TapArea {
        name: "pfButton"
        implicitWidth: Math.max(380, caption.implicitWidth + 72)
        implicitHeight: Theme.touch

        faceContents: [
            Plate { visible: root.available; tone: "mint"; radius: height / 2; anchors { topMargin: 6; bottomMargin: 6 } },
            RowLayout {
                id: caption

                readonly property color ink: root.available ? Theme.tones.mint.text : Theme.textMuted

                anchors.centerIn: parent
                spacing: Theme.gapSmall

                Glyph { glyph: ({AVAILABLE: "play", TIMER: "clock", USED: "check", NOT_AVAILABLE: "lock"})[root.status]; color: caption.ink; size: 48; weight: 2.2 }
                Strong { name: "Text"; color: caption.ink; Layout.rightMargin: text === "" ? -caption.spacing : 0 }
                Strong { name: "TimerText" }
            }
        ]
    }
}

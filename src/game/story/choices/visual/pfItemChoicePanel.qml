import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogRoot {
    id: root

    openState: "anThingOpen"; closeState: "anThingClose"; startScale: 0.6
    motion { autoOpen: false; openDuration: Theme.slow / 1000; closeDuration: 0.6 }

    data: Panel {
        name: "pfDarkFog"; z: -1

        Rectangle { anchors.centerIn: parent; width: 10000; height: width; color: Theme.fog; opacity: fog.shown }
        OpenClose { id: fog; closeDuration: 1 }
    }

    VBox {
        anchors.centerIn: parent
        width: Theme.dialogWidth

        Title { name: "TitleText"; z: 1; font.pixelSize: Theme.fontDisplay - 16 }
        Ornament { z: 1 }
        Item {
            z: -1
            implicitHeight: 700
            Layout.fillWidth: true

            Rays { anchors.centerIn: parent; width: 1300 }
            Glow { anchors.centerIn: parent; width: 1100 }
            PentaFrame { name: "pfPentaPanel" }
        }
        Title { name: "DescriptionText"; color: Theme.text; font.pixelSize: Theme.fontHeading + 6 }
        ActionButton { name: "ConfirmButton"; labelName: "ConfirmTitle"; Layout.topMargin: Theme.gap; Layout.maximumWidth: 640 }
    }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A placeholder over the whole game, for developers only.
Node {
    property alias title: heading.text

    blocksInput: true

    Attach { type: "Canvas"; property int order: 5000 }
    Attach { type: "CanvasScaler" }

    Backdrop {}
    VBox {
        anchors.centerIn: parent
        width: Theme.dialogWidth

        Emblem { emblem: "video"; size: 240; Layout.alignment: Qt.AlignHCenter }
        Title { id: heading }
        ActionButton { name: "CloseFakeAd"; text: "Close" }
    }
}

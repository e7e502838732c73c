import QtQuick
import Taleon.Scene
import Taleon.Kit

// A button without looks of its own: what is inside sinks when pressed and fades when it is not interactable.
Button {
    id: root

    default property alias faceContents: face.data
    // How far the face fades while it is not interactable.
    property real fadedOpacity: Theme.disabledOpacity
    // The keyboard's focus is on it: the editor's Tab moves it through a question's buttons, and Return presses it.
    property bool keyFocus: false
    // A control that draws a ring of its shape says so; around others this one shows the focus.
    property bool drawsOwnRing: false

    Item {
        id: face

        anchors.fill: parent
        scale: root.pressed && root.interactable ? Theme.pressedScale : 1
        opacity: root.interactable ? 1 : root.fadedOpacity

        Behavior on scale { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutQuad } }
    }
    FocusRing { visible: root.keyFocus && !root.drawsOwnRing }
    Attach { type: "TapAudioComponent" }
}

import QtQuick

// The root of a dialog with a look of its own: it covers the dialog area, and opens and closes as dialogs must.
Panel {
    id: root

    default property alias stageContents: stage.data
    readonly property alias motion: motion
    property alias openState: motion.openState
    property alias closeState: motion.closeState
    // For a dialog that gets no fog from the dialog manager.
    property bool dimmed: false
    // The scale that it grows from.
    property real startScale: 0.92
    // The name of the button that closes it, which the editor's Escape presses; none when empty.
    property string closeName
    // The editor's keys for a question: the button that Return presses, drawn as the default and holding the
    // keyboard's focus when it opens, and the way out that Escape presses where there is no close button.
    property string defaultName
    property string cancelName
    // The editor's keys for a form: the button that Return presses, and the names, apart by spaces, of the controls
    // that Tab reaches after the fields, each drawn with its ring while it has the keyboard.
    property string submitName
    property string keyControls

    Scrim { visible: root.dimmed; opacity: motion.shown }
    Item {
        id: stage

        anchors.fill: parent
        opacity: motion.shown
        scale: root.startScale + (1 - root.startScale) * motion.shown
    }
    OpenClose { id: motion }
}

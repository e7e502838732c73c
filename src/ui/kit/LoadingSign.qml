import QtQuick
import Taleon.Scene

// The looks of a LoadingPanel: a spinner that fades in.
Spinner {
    opacity: motion.shown

    OpenClose { id: motion; autoOpen: false; openTrigger: "Start"; closeTrigger: "Stop" }
}

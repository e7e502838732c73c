import QtQuick
import QtQuick.Layouts
import Taleon.Scene

// Loaded in the background as the window opens, and never made: the modules that every template imports are then
// ready before the first template is made.
Item {
    ColumnLayout {
        Node {}
    }
}

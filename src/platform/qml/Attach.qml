import QtQuick

// Adds the registered component of that name to the nearest scene object. The component reads the properties declared here.
QtObject {
    required property string type
    readonly property bool declaresComponent: true
}

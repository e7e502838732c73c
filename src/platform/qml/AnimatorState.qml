import QtQuick

// One clip. It is entered by Play(name), by its `trigger`, or while the parameter `when` equals `value`.
QtObject {
    default property list<Track> tracks
    required property string name
    // In seconds.
    property real duration
    property bool loop
    property string next
    property string trigger
    property string when
    property real value: 1
    // The states that `trigger` and `when` work from; any, when empty.
    property var from: []
    // 0 to 1 while it plays, for bindings.
    property real progress
}

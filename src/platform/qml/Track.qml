import QtQuick

// Moves one numeric property during its state: from `from` to `to` between the fractions `start` and `end` of the clip,
// or through `keys`, a list of [fraction, value]. A Node's `shiftX` and `shiftY` move it without touching its anchors.
QtObject {
    required property QtObject target
    required property string property
    property real from: to
    property real to
    property real start: 0
    property real end: 1
    property var keys: []
    property int easing: Easing.OutCubic
}

import QtQuick
import Taleon.Scene

// The root of a template that covers its container.
Node {
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 1)
    sizeDelta: Qt.point(0, 0)
}

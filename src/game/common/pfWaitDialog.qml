import QtQuick
import Taleon.Scene
import Taleon.Kit

// It has no animator, so that it is gone the moment that the wait is over.
Panel {
    LoadingSign { name: "pfLoading"; size: 180; anchors.centerIn: parent }
}

import QtQuick
import Taleon.Scene
import Taleon.Kit

Node {
    anchors { fill: parent; topMargin: Theme.topBarHeight; bottomMargin: Theme.tabBarHeight }
}

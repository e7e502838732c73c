import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A full-colour icon of the folder "icons". With a name, code can give it any other sprite.
Picture {
    property string emblem
    property int size: Theme.icon

    source: emblem
    fillMode: Image.PreserveAspectFit
    implicitWidth: size
    implicitHeight: size
    Layout.alignment: Qt.AlignCenter
}

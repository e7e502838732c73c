import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Node {
    implicitWidth: 400
    implicitHeight: 400

    Strong { name: "Caption" }
}

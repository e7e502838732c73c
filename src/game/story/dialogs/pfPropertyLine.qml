import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

VBox {
    Divider {}
}

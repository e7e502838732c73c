import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The mark on a cover's top left corner that says what is new about the book.
Node {
    name: "StatusPanel"
    anchors { top: parent.top; left: parent.left; margins: 14 }
    width: caption.width + 36
    height: 48

    Node { name: "NewBg"; anchors.fill: parent; Plate { radius: 24; edgeWidth: 2; topColor: "#3877E0"; bottomColor: "#2450B4"; edgeColor: Theme.sky } }
    Node { name: "UpdateBg"; anchors.fill: parent; Plate { radius: 24; edgeWidth: 2; tone: "violet" } }
    Strong { id: caption; name: "SaleText"; anchors.centerIn: parent; color: "white"; font.pixelSize: Theme.fontTiny - 2; font.capitalization: Font.AllUppercase }
}

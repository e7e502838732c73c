import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The whole card is the button.
Node {
    id: root

    property bool keys: false

    implicitWidth: keys ? 230 : 312
    implicitHeight: keys ? 424 : 468
    Layout.fillWidth: true

    TapArea {
        name: "PriceButton"
        anchors.fill: parent

        CardPlate {
            highlighted: sticker.active
            topColor: sticker.active ? Qt.darker(Theme.violet, 1.25) : Theme.raised
            edgeWidth: sticker.active ? 4 : Theme.line
        }
        Picture {
            id: picture

            name: "ImageItem"
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: amount.top; margins: 4; topMargin: 22; bottomMargin: 0 }
            source: root.keys ? "txKeyShop1" : "txDmdShop1"
            fillMode: Image.PreserveAspectFit
        }
        Strong {
            id: amount

            name: "CountTextTC"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: price.top; bottomMargin: 48 }
            font { pixelSize: Theme.fontHeading - 4; weight: Font.Bold }
            color: root.keys ? Theme.goldLight : Theme.text
        }
        Body {
            name: "TextDiscount"
            anchors { left: parent.left; right: parent.right; top: amount.bottom; margins: 10; topMargin: 0 }
            height: 36
            font { pixelSize: Theme.fontTiny; weight: Font.DemiBold }
            fontSizeMode: Text.Fit
            color: Theme.mint
        }
        Item {
            id: price

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 18 }
            height: 84

            Plate { tone: "gold"; radius: height / 2 }
            Body {
                name: "PriceTextTC"
                anchors { fill: parent; leftMargin: 14; rightMargin: 14 }
                font { pixelSize: Theme.fontBody - 2; weight: Font.Bold }
                fontSizeMode: Text.HorizontalFit
                wrapMode: Text.NoWrap
                color: Theme.textDark
            }
        }
        Chip {
            id: sticker

            name: "StickerContainer"; labelName: "BestPriceText"; text: "#bestPrice"; tone: "rose"; fontSize: Theme.fontTiny - 2
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
        }
    }
}

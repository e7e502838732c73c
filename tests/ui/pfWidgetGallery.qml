import QtQuick
import Taleon.Scene
import Taleon.Kit

Panel {
    Node {
        name: "Carousel"; x: 240; width: 600; height: 200

        Node { name: "Panels"; anchors.fill: parent }
        HBox { name: "Dots" }
    }
    Pager { name: "Pager"; y: 200; width: 1080; height: 200 }
    ScrollView {
        name: "Scroll"; y: 400; width: 600; height: 500

        Attach { type: "PooledScroll"; property real verticalItemPadding: 0 }
    }
    Node {
        id: cells

        name: "Layout"; y: 900; width: 600; height: 500; clip: true

        Attach { type: "VerticalPooledLayout"; property Item content: cells }
    }
    HBox {
        name: "Tabs"; y: 1400

        Node { name: "TabA"; implicitWidth: 200; implicitHeight: 100; Attach { type: "TabElement" } }
        Node { name: "TabB"; implicitWidth: 200; implicitHeight: 100; Attach { type: "TabElement"; property Item content: page } }
        Attach { type: "TabGroup" }
    }
    Node { id: page; name: "PageB" }
    HBox {
        name: "Number"; y: 1500

        TextField { id: field; name: "NumberField" }
        Button { id: up; name: "Up"; implicitWidth: 100; implicitHeight: 100 }
        Button { id: down; name: "Down"; implicitWidth: 100; implicitHeight: 100 }
        Attach {
            type: "NumericInput"
            property Item text: field; property Item upButton: up; property Item downButton: down
            property int startValue: 4; property int maxValue: 5
        }
    }
    Select { name: "Select"; x: 640; y: 500; Attach { type: "Dropdown" } }
}

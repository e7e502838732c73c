import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

FadingPanel {
    Item {
        id: finder

        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.topBarHeight + Theme.gap }

        Repeater {
            model: 4

            // Qt 6.4's qmllint takes the file's ids for unknown names inside a delegate.
            // qmllint disable unqualified
            Item {
                required property int index

                x: index === 1 || index === 2 ? finder.width - width : 0
                y: index >= 2 ? finder.height - height : 0
                width: 150
                height: 150
                rotation: 90 * index

                Rectangle { width: 150; height: 10; color: "white" }
                Rectangle { width: 10; height: 150; color: "white" }
            }
            // qmllint enable unqualified
        }
        Item {
            x: 44; y: 44; width: clock.implicitWidth + 56; height: 80

            Plate { tone: "glass"; radius: 40 }
            HBox {
                id: clock

                anchors.centerIn: parent
                spacing: 18

                Item { implicitWidth: 34; implicitHeight: 34; Plate { tone: "danger"; radius: 17 } }
                Strong { text: "REC" }
                Strong { name: "TimeText" }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Kit

// The gold rule with a spark in its middle that stands under a title.
Item {
    id: ornament

    property color color: Theme.gold

    implicitWidth: 440
    implicitHeight: 30
    Layout.alignment: Qt.AlignHCenter

    Repeater {
        model: 2

        // Qt 6.4's qmllint takes the file's ids for unknown names inside a delegate.
        // qmllint disable unqualified
        Rectangle {
            id: rule

            required property int index

            x: index * (ornament.width - width)
            anchors.verticalCenter: parent.verticalCenter
            width: ornament.width / 2 - 30
            height: Theme.line
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.alpha(ornament.color, rule.index) }
                GradientStop { position: 1; color: Theme.alpha(ornament.color, 1 - rule.index) }
            }
        }
        // qmllint enable unqualified
    }
    Glyph { anchors.centerIn: parent; glyph: "sparkle"; filled: true; weight: 0; size: 34; color: ornament.color }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

ChangeToast {
    id: root

    property bool large

    Emblem { emblem: "heart"; size: 76 }
    Strong { name: "Name"; font.pixelSize: Theme.fontButton }
    Item {
        implicitWidth: 64
        implicitHeight: 84

        Repeater {
            model: root.large ? [-2, 22] : [10]

            // Qt 6.4's qmllint takes the file's ids for unknown names inside a delegate.
            // qmllint disable unqualified
            Glyph { required property int modelData; y: modelData; size: 64; weight: 3; glyph: root.up ? "chevronUp" : "chevronDown"; color: root.accent }
            // qmllint enable unqualified
        }
    }
}

import QtQuick
import Taleon.Scene

Node {
    id: root

    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: "#102040" }
    Label { name: "Title"; y: 100; width: 600; color: "white"; text: "Hello" }
    Picture { name: "Picture"; x: 100; y: 300; width: 400; height: 400; source: "sampleSquare"; radius: 40 }
    Button { name: "Button"; x: 600; y: 300; width: 400; height: 160 }
    InputField { name: "Input"; x: 600; y: 500; width: 400; height: 120 }
    ScrollView {
        name: "Scroll"
        y: 1000
        width: 1080
        height: 600

        ColumnNode {
            name: "Rows"
            width: parent.width
            spacing: 0

            Button { name: "First"; implicitWidth: 1080; implicitHeight: 500 }
            Button { name: "Second"; implicitWidth: 1080; implicitHeight: 500 }
            Button { name: "Third"; implicitWidth: 1080; implicitHeight: 500 }
        }
    }
    Animator {
        AnimatorState { name: "idle" }
        AnimatorState {
            name: "fade"
            trigger: "Fade"
            duration: 0.5
            next: "faded"

            Track { target: root; property: "opacity"; from: 1; to: 0.2; easing: Easing.Linear }
        }
        AnimatorState { name: "faded" }
    }
}

import QtQuick
import Taleon.Scene
import Taleon.Kit

// The looks of a PentaPanel.
Node {
    id: root

    property bool premium: false

    function pentagon(radius: real, paint: string): string {
        let corners = "";
        for (let i = 0; i < 5; ++i) {
            const angle = i * 2 * Math.PI / 5;
            corners += `${i ? " " : ""}${50 + radius * Math.sin(angle)},${52 - radius * Math.cos(angle)}`;
        }
        return `<polygon points="${corners}" stroke-linejoin="round" ${paint}/>`;
    }

    sizeDelta: Qt.point(640, 640)

    Picture {
        name: "PentaFrame"
        anchors.fill: parent
        source: Glyphs.svg(100, 640, `<defs><radialGradient id="g" gradientUnits="userSpaceOnUse" cx="50" cy="50" r="50">`
            + `<stop offset="0" stop-color="${root.premium ? Theme.rose : Qt.lighter(Theme.outline, 1.45)}"/>`
            + `<stop offset="1" stop-color="${root.premium ? Qt.darker(Theme.roseDark, 2) : Theme.ink}"/></radialGradient></defs>`
            + root.pentagon(50, `fill="url(#g)" stroke="${Theme.gold}" stroke-width="1.5"`)
            + root.pentagon(46, `fill="none" stroke="${Theme.goldLight}" stroke-opacity="0.45" stroke-width="0.45"`))
    }
    Item {
        anchors { centerIn: parent; verticalCenterOffset: 13 }
        width: 450; height: width

        Picture { name: "Image"; anchors { fill: parent; margins: 2 } radius: width / 2; fillMode: Image.PreserveAspectCrop }
        Plate { radius: parent.width / 2; tone: "clear"; edgeColor: Theme.gold; edgeWidth: 5 }
    }
    Emblem { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -24 } visible: root.premium; emblem: "diamond"; size: 130 }
}

import QtQuick
import Taleon.Scene
import Taleon.Kit

// The tag on a bubble's edge with a speaker's name or a title.
Item {
    id: root

    property string tone
    property alias text: title.text

    width: Math.min(title.implicitWidth + 96, 860)
    height: 80

    Plate { tone: root.tone; radius: height / 2; edgeColor: Theme.goldLight }
    Strong {
        id: title

        name: "Title"
        anchors { fill: parent; leftMargin: 40; rightMargin: 40 }
        color: Theme.tones[root.tone].text
        font.pixelSize: Theme.fontBody
        font.letterSpacing: 1
        wrapMode: Text.NoWrap
        maximumLineCount: 1
    }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit
import "../scene"

Node {
    id: root

    property bool incoming: true

    implicitHeight: Math.max(avatar.height, bubble.height)
    opacity: motion.shown
    Layout.fillWidth: true

    Avatar { id: avatar; x: root.incoming ? 0 : root.width - width; size: 112; pictureName: "AvatarContainer"; ringColor: root.incoming ? Theme.outline : Theme.gold }
    Item {
        id: bubble

        x: root.incoming ? 130 : root.width - 130 - width
        width: message.contentWidth + 64
        height: message.implicitHeight + 56

        Plate { tone: root.incoming ? "ink" : "gold"; radius: 44; edgeWidth: 0 }
        Body { id: message; name: "SmsText"; x: 32; y: 28; width: 540; centered: false; color: root.incoming ? Theme.text : Theme.textDark }
    }
    OpenClose { id: motion }
}

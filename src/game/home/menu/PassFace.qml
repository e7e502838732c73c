import QtQuick
import Taleon.Scene
import Taleon.Kit

// A pass as a ticket: its book's cover over its kind and the book's title.
Node {
    id: root

    property string tone
    property alias title: kind.text

    implicitWidth: 304
    implicitHeight: 570

    Plate { topColor: Theme.raised; bottomColor: Theme.tones[root.tone].bottom; edgeColor: Theme.tones[root.tone].edge }
    Cover { name: "Cover"; x: 14; y: 14; width: 276; height: 400; fillMode: Image.PreserveAspectFit }
    VBox {
        x: 14; y: 428; width: 276
        spacing: 6

        Strong { id: kind; name: "Title"; font.pixelSize: Theme.fontTiny + 2; color: Theme.goldLight; maximumLineCount: 1 }
        Caption { name: "BookName"; color: Theme.text; font.pixelSize: Theme.fontTiny; maximumLineCount: 2; elide: Text.ElideRight }
    }
}

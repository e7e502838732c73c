import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// Its canvas is 800 units wide, so everything is smaller in units than elsewhere.
Panel {
    id: root

    readonly property int keptEntries: 300
    // The opener sits at the middle of the left edge, or in the bottom-right corner where a program's screens use
    // that edge.
    property bool openerInCorner: false

    function append(level: string, entry: string) {
        if (entries.count >= keptEntries)
            entries.remove(0);
        entries.append({level, entry});
        log.positionViewAtEnd();
    }

    function clear() {
        entries.clear();
    }

    Attach { type: "CanvasScaler" }
    Attach { type: "Canvas"; property int order: 20000 }
    Attach { type: "DebugConsole" }

    IconButton {
        name: "OpenConsoleButton"
        x: root.openerInCorner ? root.width - width : -8
        y: root.openerInCorner ? root.height - height : root.height * 0.3
        implicitWidth: 84; size: 56; glyph: "menu"; color: Theme.mint
    }
    Node {
        name: "ConsoleWindow"; active: false; blocksInput: true
        width: root.width
        height: root.height * 0.62

        Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.night, 0.96) }
        Rectangle { anchors.top: parent.bottom; width: parent.width; height: 2; color: Theme.mint }
        VBox {
            anchors.fill: parent
            padding: Theme.gapSmall; spacing: 8; fillsHeight: true

            HBox {
                spacing: 0

                Body { text: "Console"; centered: false; color: Theme.mint; font.pixelSize: 28; font.weight: Font.DemiBold }
                IconButton { name: "ClearConsoleButton"; glyph: "trash"; tone: "clear"; implicitWidth: 84; size: 72 }
                IconButton { name: "CloseConsoleButton"; glyph: "close"; tone: "clear"; implicitWidth: 84; size: 72 }
            }
            ListView {
                id: log
                Layout.fillWidth: true; Layout.fillHeight: true
                clip: true
                spacing: 10
                model: ListModel { id: entries }
                // A long entry is folded until it is tapped, unless it is the newest.
                // Qt 6.4's qmllint takes the file's ids for unknown names inside a delegate.
                // qmllint disable unqualified
                delegate: Label {
                    id: row

                    required property int index
                    required property string level
                    required property string entry
                    property bool unfolded: index === entries.count - 1

                    width: log.width
                    height: implicitHeight
                    text: entry
                    translated: false
                    color: level === "ERROR" ? Theme.danger : level === "WARN" ? Theme.gold : entry.startsWith(">") ? Theme.mint : Theme.text
                    font.pixelSize: 20
                    maximumLineCount: unfolded ? 1000 : 2
                    elide: unfolded ? Text.ElideNone : Text.ElideRight

                    MouseArea { anchors.fill: parent; onClicked: row.unfolded = !row.unfolded }
                }
                // qmllint enable unqualified
            }
            HBox {
                spacing: 8

                TextField { name: "CommandLine"; placeholder: "Type a command, or help"; implicitHeight: 84; padding: 22; font.pixelSize: 26 }
                IconButton { name: "RunCommandButton"; glyph: "chevronRight"; tone: "mint"; implicitWidth: 84; size: 76 }
            }
        }
    }
}

import QtQuick
import Taleon.Scene
import Taleon.Kit

Panel {
    ScrollRow { anchors.fill: parent; listName: "PanelContainer"; spacing: 14; sidePadding: Theme.margin - 8 }
    Body { name: "EmptyText"; active: false; text: "#wardrobeTabEmpty"; color: Theme.textMuted; anchors.centerIn: parent; width: 640 }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    title: "#relations"; emblem: "heart"; closeName: "CloseButton"; dimmed: true

    ScrollList { listName: "ContentContainer"; spacing: 0; padding: 0; endPadding: 0; maxHeight: 1000 }
}

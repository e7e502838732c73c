import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    title: "#properties"; emblem: "star"; closeName: "CloseButton"; dimmed: true

    ScrollList { listName: "ContentContainer"; spacing: 0; padding: 0; endPadding: 0; maxHeight: 1000 }
}

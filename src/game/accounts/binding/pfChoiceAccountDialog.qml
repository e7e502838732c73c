import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

DialogFrame {
    title: "#choiceAccountTitle"; glyph: "swap"; closeName: "CloseButton"; dimmed: true; frameWidth: 1020

    Body { name: "MainDescriptionText"; text: "#descriptionAccount" }
    HBox { name: "AccountContainer"; spacing: Theme.gapSmall + 8 }
}

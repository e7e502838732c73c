import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The options of a machine translation: the target language, the context that describes the book, and either a
// glossary file or a glossary that the tool builds (then, if ticked, the episodes follow at once).
DialogFrame {
    title: "#startTranslateTitle"
    glyph: "sparkle"
    closeName: "CloseButton"
    submitName: "StartButton"
    keyControls: "LangTypeDropdown ContextInput GlossaryFolderToggle GlossaryPathInput FolderButton GlossaryAutoToggle EpisodesAutoCheck StartButton"

    Caption { text: "#startTranslateLanguage"; centered: false }
    Select { name: "LangTypeDropdown"; Layout.fillWidth: true; Attach { type: "Dropdown" } }
    Caption { text: "#startTranslateContext"; centered: false }
    TextField { name: "ContextInput"; lines: 3; placeholder: "#startTranslateContextPlaceholder"; Layout.fillWidth: true }
    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        Switch { name: "GlossaryFolderToggle"; checked: true }
        Body { text: "#startTranslateGlossaryFile"; centered: false; Layout.fillWidth: true }
    }
    RowLayout {
        spacing: Theme.gapSmall
        Layout.fillWidth: true

        TextField { name: "GlossaryPathInput"; placeholder: "#startTranslateGlossaryPlaceholder"; Layout.fillWidth: true }
        IconButton { name: "FolderButton"; glyph: "library"; size: 90 }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        Switch { name: "GlossaryAutoToggle"; checked: false }
        Body { text: "#startTranslateGlossaryAuto"; centered: false; Layout.fillWidth: true }
    }
    Node {
        name: "EpisodesAuto"
        active: false
        Layout.fillWidth: true
        implicitHeight: autoCheck.implicitHeight

        CheckBox { id: autoCheck; name: "EpisodesAutoCheck"; text: "#startTranslateEpisodesAuto"; width: parent.width }
    }
    ActionButton { name: "StartButton"; text: "#startTranslateStart"; glyph: "play"; Layout.topMargin: Theme.gapSmall }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// One run: its name and state, its live log, its log file and folder; for a glossary run the glossary and the start
// of the episodes' translation.
DialogFrame {
    title: "#gptProcessTitle"
    glyph: "sparkle"
    closeName: "CloseButton"
    keyControls: "LogButton PathButton OpenGlossaryButton ContinueButton"
    frameWidth: 2600

    Body { name: "ProcessName"; centered: false; Layout.fillWidth: true; maximumLineCount: 1; elide: Text.ElideRight }
    Body { name: "State"; centered: false; color: Theme.gold; Layout.fillWidth: true }
    ScrollView {
        Layout.fillWidth: true
        implicitHeight: 760

        contents: Body {
            name: "MessageLog"
            width: parent ? parent.width : 0
            centered: false
            font.family: "monospace"
            font.pixelSize: 30
        }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        ActionButton { name: "LogButton"; text: "#gptProcessLog"; tone: "ink"; glyph: "copy"; compact: true }
        ActionButton { name: "PathButton"; text: "#gptProcessFolder"; tone: "ink"; glyph: "library"; compact: true }
        Node {
            name: "GlossaryBlock"
            active: false
            implicitWidth: glossaryRow.implicitWidth
            implicitHeight: glossaryRow.implicitHeight

            RowLayout {
                id: glossaryRow
                spacing: Theme.gap

                ActionButton { name: "OpenGlossaryButton"; text: "#gptProcessGlossary"; tone: "ink"; glyph: "book"; compact: true }
                ActionButton { name: "ContinueButton"; text: "#gptProcessContinue"; glyph: "play"; compact: true }
            }
        }
        Spacer {}
    }
}

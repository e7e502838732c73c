import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The previous rating and view count of one book in one language.
DialogFrame {
    title: "#ratingEditTitle"
    glyph: "edit"
    closeName: "CloseButton"
    submitName: "SaveButton"
    keyControls: "RatingInput ViewsInput SaveButton"

    Heading { name: "BookText" }
    Caption { text: "#ratingsPreviousRating"; centered: false }
    TextField { name: "RatingInput"; input.inputMethodHints: Qt.ImhFormattedNumbersOnly; Attach { type: "TextInput" } }
    Caption { text: "#ratingsPreviousViews"; centered: false }
    TextField { name: "ViewsInput"; input.inputMethodHints: Qt.ImhDigitsOnly; Attach { type: "TextInput" } }
    ActionButton { name: "SaveButton"; text: "#gdprSave"; Layout.topMargin: Theme.gapSmall }
}

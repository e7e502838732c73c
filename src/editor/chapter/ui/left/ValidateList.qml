import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The findings of a check: the errors and warnings of a validation, or the notes of a phrase-size check. Code makes
// only the rows near the view, and places them; the bar can be dragged, as tens of thousands of findings are too many
// for the wheel.
Node {
    ColumnLayout {
        anchors { fill: parent; topMargin: Theme.gapSmall }
        spacing: Theme.gapSmall

        Heading { name: "ErrorsTitle"; text: "#validateErrorsTitle"; centered: false; Layout.fillWidth: true; Layout.rightMargin: 100 }
        Heading { name: "MessagesTitle"; text: "#validateMessagesTitle"; centered: false; Layout.fillWidth: true; Layout.rightMargin: 100 }
        ScrollView {
            id: scroller
            name: "ValidateScroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            data: [
                Attach { type: "RecyclingList"; property real preparedViewports: 1 },
                ScrollGrip { flickable: scroller.flickable }
            ]
        }
    }
}

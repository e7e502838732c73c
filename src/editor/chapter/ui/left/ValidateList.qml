import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The findings of a check: the errors and warnings of a validation, or the notes of a phrase-size check.
Node {
    ColumnLayout {
        anchors { fill: parent; topMargin: Theme.gapSmall }
        spacing: Theme.gapSmall

        Heading { name: "ErrorsTitle"; text: "#validateErrorsTitle"; centered: false; Layout.fillWidth: true; Layout.rightMargin: 100 }
        Heading { name: "MessagesTitle"; text: "#validateMessagesTitle"; centered: false; Layout.fillWidth: true; Layout.rightMargin: 100 }
        ScrollList { name: "ValidateScroller"; listName: "ValidateContent"; spacing: Theme.gapSmall / 2; maxHeight: 100000; Layout.fillHeight: true }
    }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A new notification: its language, title and message, its audience and the server's two flags.
DialogFrame {
    title: "#createNotification"
    glyph: "bell"
    closeName: "CloseButton"
    submitName: "SaveButton"
    keyControls: "LocaleDropdown TitleInput DescriptionInput AdminCheckbox LastVisitCheckbox LastVisitInput ScheduleCheckbox MassUpdateCheckbox SaveButton"
    // It goes to players at once: a Return typed in a field does not send it, only one on the ringed Send.
    property bool returnSends: false
    frameWidth: 2200

    // A gap between a caption and its field, so that the field's ring covers no letter of it.
    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true
        Caption { text: "#notificationLocale"; centered: false; Layout.fillWidth: false }
        Select { name: "LocaleDropdown"; Layout.preferredWidth: 500; Attach { type: "Dropdown" } }
        Item { Layout.fillWidth: true }
    }
    Caption { text: "#notificationTitle"; centered: false }
    TextField { name: "TitleInput"; placeholder: "#notificationTitle" }
    Caption { text: "#notificationMessage"; centered: false }
    SpriteTextField { name: "DescriptionInput"; lines: 3; placeholder: "#notificationMessage"; tabsAsText: false; Attach { type: "SmilePanel" } }
    CheckBox { name: "AdminCheckbox"; text: "#notificationAdminOnly" }
    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true
        CheckBox { name: "LastVisitCheckbox"; text: "#notificationLastVisit"; Layout.fillWidth: false }
        TextField { name: "LastVisitInput"; placeholder: "7"; Layout.preferredWidth: 400; input.inputMethodHints: Qt.ImhDigitsOnly }
        Item { Layout.fillWidth: true }
    }
    CheckBox { name: "ScheduleCheckbox"; text: "#notificationIgnoreSchedule" }
    CheckBox { name: "MassUpdateCheckbox"; text: "#notificationMassUpdate" }
    ActionButton { name: "SaveButton"; text: "#notificationSend"; Layout.topMargin: Theme.gapSmall }
}

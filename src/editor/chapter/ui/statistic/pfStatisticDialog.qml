import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The figures of the chapter being edited: its characters, choices and paid choices, and three reading times.
DialogFrame {
    title: "#chapterStatisticTitle"
    glyph: "clock"
    closeName: "CloseButton"
    frameWidth: 1400

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        Body { text: "#statisticCharacters"; centered: false; Layout.fillWidth: true }
        Strong { name: "CharactersText"; color: Theme.gold }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        Body { text: "#statisticChoices"; centered: false; Layout.fillWidth: true }
        Strong { name: "ChoicesText"; color: Theme.gold }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        Body { text: "#statisticPaidChoices"; centered: false; Layout.fillWidth: true }
        Strong { name: "PaidChoicesText"; color: Theme.gold }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        Body { text: "#statisticDiamonds"; centered: false; Layout.fillWidth: true }
        Strong { name: "DiamondsText"; color: Theme.gold }
    }
    Divider { Layout.fillWidth: true }
    Caption { text: "#statisticTimes"; centered: false; Layout.fillWidth: true }
    Strong { name: "TimeText"; color: Theme.gold; Layout.alignment: Qt.AlignHCenter }
}

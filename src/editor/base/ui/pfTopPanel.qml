import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The bar on top of the editor's screens. Which of its buttons show is the controller's choice.
// The administrative tools, when shown, take a second row.
Node {
    anchors { left: parent?.left; right: parent?.right; top: parent?.top }
    height: rows.implicitHeight
    blocksInput: true

    Plate { radius: 0; edgeWidth: 0; topColor: Theme.surface; bottomColor: Theme.ink }
    Divider { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } }

    ColumnLayout {
        id: rows

        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: 0

        RowNode {
            id: bar

            // Above the second row, which the user's menu drops over.
            z: 1
            spacing: Theme.gapSmall
            // The title takes the row's width, short of the user's name at its right end.
            fillsWidth: true
            Layout.fillWidth: true
            Layout.rightMargin: userCorner.width + Theme.gap

            IconButton { id: backButton; name: "BackButton"; glyph: "back"; active: false; Attach { type: "ToolHint"; property string text: "#hintBack" } }
            // Centred on the bar, not on the room between the back button and the user's corner: it stands as far in
            // from the left edge as the corner reaches in from the right one.
            Title {
                id: title
                name: "BookTitleText"
                active: false
                elide: Text.ElideRight
                maximumLineCount: 1
                Layout.fillWidth: true
                Layout.minimumWidth: 900
                Layout.leftMargin: Math.max(0, userCorner.width + Theme.gap - (backButton.active ? backButton.width + bar.spacing : 0))
            }

            ToolButton { name: "BackgroundButton"; glyph: "gallery"; text: "#eBackgrounds" }
            ToolButton { name: "MusicButton"; glyph: "music"; text: "#eMusic" }
            ToolButton { name: "AmbientButton"; glyph: "sound"; text: "#eAmbient" }
            ToolButton { name: "SoundButton"; glyph: "sound"; text: "#eSounds" }
            ToolButton { name: "ItemsButton"; glyph: "hanger"; text: "#eItems" }
            ToolButton { name: "LanguageButton"; glyph: "globe"; text: "#eLanguages" }
            ToolButton { name: "BundlesButton"; glyph: "download"; text: "#eBundles" }
            // Without the title the buttons keep their width at the left, as those of the second row do.
            Item { visible: !title.active; Layout.fillWidth: true }
        }
        RowNode {
            spacing: Theme.gapSmall
            visible: notifications.active
            Layout.fillWidth: true

            ToolButton { id: notifications; name: "NotificationButton"; glyph: "bell"; text: "#eNotifications"; active: false }
            ToolButton { name: "IncreaseRewardButton"; glyph: "gift"; text: "#eRewards"; active: false }
            ToolButton { name: "PromoButton"; glyph: "ticket"; text: "#ePromoCodes"; active: false }
            ToolButton { name: "GameNewsButton"; glyph: "news"; text: "#eGameNews"; active: false }
            ToolButton { name: "BookOfferButton"; glyph: "shop"; text: "#eBookOffers"; active: false }
            ToolButton { name: "SuggestTranslationsButton"; glyph: "chat"; text: "#eSuggestions"; active: false }
            ToolButton { name: "RatingsButton"; glyph: "star"; text: "#eRatings"; active: false }
            ToolButton { name: "RemoveItemButton"; glyph: "trash"; text: "#eRemoveItem"; active: false }
            ToolButton { name: "GdprButton"; glyph: "shield"; text: "#eDataProtection"; active: false }
            ToolButton { name: "FortuneWardrobeButton"; glyph: "wheel"; text: "#eWheelWardrobe"; active: false }
        }
    }

    // The user's name, and the machine translation where there is one, at the right end of the first row.
    RowLayout {
        id: userCorner

        anchors { right: parent.right; top: parent.top; rightMargin: Theme.gap }
        z: 2
        spacing: Theme.gapSmall

        ToolButton {
            name: "GptButton"; glyph: "sparkle"; text: "#eMachineTranslation"; active: false

            Node {
                name: "GptButtonImage"
                anchors.fill: parent

                Animator {
                    AnimatorState { name: "idle" }
                    AnimatorState { name: "addTranslationGptProcess" }
                    AnimatorState { name: "showedTranslationGptProcess" }
                }
            }
        }

        Node {
            name: "LoginPanel"
            implicitWidth: user.implicitWidth
            implicitHeight: 150

            Attach { type: "DropPanel"; property string button: "DropButton"; property string animator: "Menu" }

            TapArea {
                id: user

                name: "DropButton"
                anchors.fill: parent
                implicitWidth: userRow.implicitWidth + 2 * Theme.gap

                RowLayout {
                    id: userRow

                    anchors.centerIn: parent
                    spacing: Theme.gapSmall

                    Glyph { glyph: "profile"; color: Theme.gold; size: 58 }
                    Strong { name: "NameText"; color: Theme.text }
                    Glyph { glyph: "chevronDown"; color: Theme.textMuted; size: 40 }
                }
            }
            Node {
                name: "Menu"
                anchors { right: parent.right; top: parent.bottom; topMargin: Theme.gapSmall }
                width: 560
                height: menuColumn.implicitHeight + 2 * Theme.gapSmall
                opacity: menuMotion.shown
                visible: menuMotion.shown > 0
                blocksInput: menuMotion.shown > 0
                // Over the code page, which the window draws in front of the screen.
                Attach { type: "Canvas"; property int order: 1 }

                OpenClose { id: menuMotion; autoOpen: false }
                Plate { radius: Theme.radius; topColor: Theme.raised; bottomColor: Theme.surface; edgeColor: Theme.outline }
                ColumnNode {
                    id: menuColumn

                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gapSmall }

                    MenuRow { name: "ProfileButton"; glyph: "profile"; text: "#eProfile" }
                    MenuRow { name: "LogoutButton"; glyph: "exit"; text: "#eLogout" }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Panel {
    Backdrop {}
    VBox {
        anchors.fill: parent
        fillsHeight: true
        spacing: 0

        PanelHeader { title: "Library"; backName: "Back"; Balance { name: "Keys"; emblem: "key"; text: "12"; Badge {} } }
        ScrollList {
            name: "Scroll"; listName: "Rows"; padding: Theme.margin
            Layout.fillHeight: true

            TabBar {
                name: "Genres"; centered: true

                Tab { name: "All"; text: "All"; checked: true }
                Tab { name: "Romance"; text: "Romance" }
                Tab { name: "Mystery"; text: "Mystery" }
            }
            SectionHeader { title: "New stories"; ActionButton { text: "All"; tone: "ink"; compact: true } }
            ScrollRow {
                sidePadding: 0

                Cover {}
                Cover { source: "wheel" }
                Cover {}
                Cover {}
            }
            HBox { centered: true; PageDot { checked: true } PageDot {} PageDot {} }
            Card {
                highlighted: true

                HBox {
                    Emblem { emblem: "crown"; size: 140 }
                    VBox { spacing: 8; Heading { text: "VIP reader" } Caption { text: "No ads, and diamonds every day"; centered: false } }
                    ActionButton { tone: "rose"; compact: true; PriceTag { text: "120"; size: 52 } }
                }
                ProgressBar { value: 0.4 }
            }
            HBox {
                centered: true

                Chip { glyph: "clock"; text: "01:59:12" }
                Chip { text: "-30%"; tone: "gold" }
                IconButton { glyph: "heart"; Badge { text: "3" } }
                IconButton { emblem: "gift"; tone: "ink"; size: 130 }
                Spinner { size: 100 }
            }
            TileGrid { Cover { implicitHeight: 200 } Cover { implicitHeight: 200 } Cover { implicitHeight: 200 } }
            EmptyState { text: "Nothing here yet" }
        }
        TabBar {
            name: "Bar"

            NavTab { name: "Home"; glyph: "home"; text: "Home" }
            NavTab { name: "Library"; glyph: "library"; text: "Library"; checked: true }
            NavTab { name: "Gifts"; glyph: "gift"; text: "Gifts" }
            NavTab { name: "Profile"; glyph: "profile"; text: "Profile" }
        }
    }
}

import QtQuick
import Taleon.Scene

// A row of Tabs or NavTabs, of which one is on.
HBox {
    spacing: Theme.gapSmall

    Attach { type: "ToggleGroup" }
}

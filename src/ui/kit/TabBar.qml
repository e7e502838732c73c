import QtQuick
import Taleon.Scene
import Taleon.Kit

// A row of Tabs or NavTabs, of which one is on. It needs a name to keep them so.
HBox {
    spacing: Theme.gapSmall

    Attach { type: "ToggleGroup" }
}

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// A caption over the field that follows it in a form of the book screens.
Caption {
    centered: false
    Layout.topMargin: Theme.gapSmall
}

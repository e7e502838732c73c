import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Strong { color: Theme.gold; font.pixelSize: Theme.fontTiny + 1; font.capitalization: Font.AllUppercase; font.letterSpacing: 3 }

import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

IconButton { glyph: "replay"; tone: "ink"; size: Theme.buttonHeight }

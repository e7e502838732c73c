import QtQuick
import Taleon.Scene
import Taleon.Kit

// The "*ambient" row.
AudioPanel { title: "#panelAmbient" }

import QtQuick
import Taleon.Scene
import Taleon.Kit

// The "*sound" row.
AudioPanel { title: "#panelSound" }

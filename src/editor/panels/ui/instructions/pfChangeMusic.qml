import QtQuick
import Taleon.Scene
import Taleon.Kit

// The "*music" row.
AudioPanel { title: "#panelMusic" }

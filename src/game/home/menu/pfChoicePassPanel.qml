import QtQuick
import Taleon.Scene
import Taleon.Kit

PassFace { tone: "rose"; title: "#choicePass" }

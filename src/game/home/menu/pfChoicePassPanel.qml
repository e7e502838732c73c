import QtQuick
import Taleon.Scene
import Taleon.Kit

PassFace { tone: "violet"; title: "#choicePass" }

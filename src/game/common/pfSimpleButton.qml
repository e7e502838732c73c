import QtQuick
import Taleon.Scene
import Taleon.Kit

ActionButton { labelName: "Text"; tone: "ink" }

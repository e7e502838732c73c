import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

ActionButton { text: "#dailyPass"; tone: "violet"; emblem: "dailyPass" }

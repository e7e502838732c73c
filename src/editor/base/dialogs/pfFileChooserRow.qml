import QtQuick
import Taleon.Kit

// One row of a file chooser: a folder to open, or a file to pick, by its name.
MenuRow { labelName: "NameText" }

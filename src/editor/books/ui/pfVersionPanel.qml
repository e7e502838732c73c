import QtQuick
import Taleon.Kit

// A saved version of a chapter's script.
VersionRow {}

import QtQuick
import Taleon.Kit

// A published version of a chapter's script.
VersionRow {}

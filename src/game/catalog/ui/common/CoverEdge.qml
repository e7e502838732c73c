import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

// The thin light rim around a cover.
Plate { tone: "clear"; radius: Theme.radiusSmall; edgeWidth: 2; edgeColor: Theme.alpha(Theme.text, 0.22) }

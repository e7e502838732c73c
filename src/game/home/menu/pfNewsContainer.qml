import QtQuick
import QtQuick.Layouts
import Taleon.Scene
import Taleon.Kit

Card {
    Cover { name: "NewsImage"; placeholderGlyph: "news"; implicitHeight: 460; Layout.fillWidth: true; Layout.bottomMargin: Theme.gapSmall }
    Heading { name: "TitleNewsTC"; color: Theme.goldLight }
    Caption { name: "DateNews"; centered: false; font.pixelSize: Theme.fontTiny }
    Body { name: "NewsTextTC"; centered: false; font.pixelSize: Theme.fontSmall + 4 }
}

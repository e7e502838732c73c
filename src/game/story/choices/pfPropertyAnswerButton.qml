import QtQuick
import Taleon.Scene
import Taleon.Kit

AnswerButton {
    Emblem { name: "PropIcon"; emblem: "star"; size: 76 }
    Strong { name: "PropText"; color: Theme.goldLight; font.pixelSize: 48; font.weight: Font.Bold }
}

import QtQuick
import Taleon.Scene
import Taleon.Kit

GiftCell { grand: true; iconSize: 136 }

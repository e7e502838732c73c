import QtQuick
import Taleon.Scene
import Taleon.Kit

Panel {
    // It takes the touches itself, so that a swipe turns the carousel and a mere tap does not.
    Node { name: "ScrollBannersContainer"; blocksInput: true; clip: true; opacity: 0 }
}

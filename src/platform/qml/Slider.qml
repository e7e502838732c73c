import Taleon.Scene

// Behaviour without looks: draw from `fraction`. Not interactable, it is a progress bar.
Node {
    property real from: 0
    property real to: 1
    property real value
    property bool wholeNumbers
    readonly property real fraction: to > from ? Math.max(0, Math.min(1, (value - from) / (to - from))) : 0

    function followPointer() {
        if (!interactable)
            return;
        const exact = from + Math.max(0, Math.min(1, pointer.x / width)) * (to - from);
        value = wholeNumbers ? Math.round(exact) : exact;
    }

    blocksInput: interactable
    keepsTouch: true
    onPointerDown: followPointer()
    onPointerMoved: followPointer()

    Attach { type: "Slider" }
}

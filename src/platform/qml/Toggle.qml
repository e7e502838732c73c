import Taleon.Scene

// Behaviour without looks: draw from `checked`.
Node {
    property bool checked

    blocksInput: true
    showsHandCursor: true

    Attach { type: "Toggle" }
}

import Taleon.Scene

// Behaviour without looks: draw from `pressed`, `hovered` and `interactable`.
Node {
    blocksInput: true
    showsHandCursor: true

    Attach { type: "Button" }
}

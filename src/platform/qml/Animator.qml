import QtQuick

// The states of the nearest scene object's animator; the first is the default.
Attach {
    default property list<AnimatorState> states
    // The state that is playing, for bindings.
    property string current

    type: "Animator"
}

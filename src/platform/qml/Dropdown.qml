import Taleon.Scene

// Behaviour without looks: draw the list while `expanded`, and call choose() from its rows.
Node {
    property var options: []
    property int currentIndex
    property bool expanded
    readonly property string currentText: options[currentIndex] ?? ""

    function choose(index) {
        currentIndex = index;
        expanded = false;
    }

    blocksInput: true
    showsHandCursor: true
    onClicked: expanded = !expanded

    Attach { type: "DropdownField" }
}

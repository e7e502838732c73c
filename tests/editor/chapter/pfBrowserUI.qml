import QtQuick
import Taleon.Scene

// The tests' browser: a page that keeps what it is told and answers as the test says.
Node {
    Attach { type: "FakeWebView" }
}

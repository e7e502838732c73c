import QtQuick
import QtWebEngine
import Taleon.Scene

// An embedded browser in the screen's UI. Its page speaks to the program over the web channel that the view's
// component gives it.
Node {
    id: root

    property alias webView: view
    // The page's process ended unasked (killed, crashed): the view loads the page again.
    signal pageEnded()

    WebEngineView {
        id: view
        anchors.fill: parent
        backgroundColor: "transparent"
        settings.localContentCanAccessFileUrls: false
        settings.localContentCanAccessRemoteUrls: false
        settings.javascriptCanAccessClipboard: true
        settings.javascriptCanPaste: true
        onLoadingChanged: (info) => {
            if (info.status === WebEngineView.LoadFailedStatus) {
                console.warn("the page did not load: " + info.url + " " + info.errorString)
            }
        }
        onRenderProcessTerminated: (status, exitCode) => {
            if (status === WebEngineView.NormalTerminationStatus) {
                return
            }
            console.warn("the page's process ended (" + status + ", " + exitCode + "): the page loads again")
            root.pageEnded()
            reloadTimer.start()
        }
        onJavaScriptConsoleMessage: (level, message, line, source) => {
            if (level !== WebEngineView.InfoMessageLevel) {
                console.warn("page: " + message + " (" + source + ":" + line + ")")
            }
        }
    }

    // The view takes a reload only once it has dealt with its process's end.
    Timer {
        id: reloadTimer
        interval: 10
        onTriggered: view.reload()
    }

    // The page draws at the screen's own size, not scaled down with the canvas, and its frames reach the window as they
    // are.
    Attach { type: "Canvas"; property bool inPixels: true }
    Attach { type: "WebPageView" }
}

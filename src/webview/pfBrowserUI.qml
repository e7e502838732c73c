import QtQuick
import QtWebEngine
import Taleon.Scene

// An embedded browser in the screen's UI. Its page speaks to the program over the web channel that the view's
// component gives it.
Node {
    property alias webView: view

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
        onJavaScriptConsoleMessage: (level, message, line, source) => {
            if (level !== WebEngineView.InfoMessageLevel) {
                console.warn("page: " + message + " (" + source + ":" + line + ")")
            }
        }
    }

    Attach { type: "WebPageView" }
}

#include "webview/WebEngine.h"

#include <QByteArray>
#include <QWebEngineUrlScheme>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <unistd.h>

namespace Taleon::WebEngine {

void Prepare() {
    QWebEngineUrlScheme scheme("localgame");
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // Not a local scheme: a page may load those only with access to local files, which would open every file to it.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    // Without a display's vertical sync, a window draws a frame that something asked for 5 ms after the ask, to gather
    // more asks into it. The page's frames come at their own pace, and each would reach the screen 5 ms late: a key
    // or a caret move shows as soon as the page has drawn it.
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME")) {
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    }
    QtWebEngineQuick::initialize();
}

} // namespace Taleon::WebEngine

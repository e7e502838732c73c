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
    QtWebEngineQuick::initialize();
}

} // namespace Taleon::WebEngine

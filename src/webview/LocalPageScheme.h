#pragma once

#include <QWebEngineUrlSchemeHandler>

namespace Taleon::WebEngine {

/// Answers "localGame://<file>" from the embedded page files, and nothing else: a name outside them is not found.
class LocalPageScheme final : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    /// Installs one handler on the default profile, once.
    static void Install();
    /// The resource that serves `url`, empty when none does.
    static QString ResourceOf(const QUrl& url);

    void requestStarted(QWebEngineUrlRequestJob* job) override;
};

} // namespace Taleon::WebEngine

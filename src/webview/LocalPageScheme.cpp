#include "webview/LocalPageScheme.h"

#include <QBuffer>
#include <QFile>
#include <QQuickWebEngineProfile>
#include <QRegularExpression>
#include <QUrl>
#include <QWebEngineUrlRequestJob>

namespace Taleon::WebEngine {

namespace {

constexpr auto PAGE_FOLDER = ":/taleon/src/webview/page/";

QByteArray MimeOf(const QString& file) {
    if (file.endsWith(".html")) {
        return "text/html";
    }
    if (file.endsWith(".css")) {
        return "text/css";
    }
    return "text/javascript";
}

} // namespace

void LocalPageScheme::Install() {
    static LocalPageScheme* installed = nullptr;
    if (installed == nullptr) {
        QQuickWebEngineProfile* profile = QQuickWebEngineProfile::defaultProfile();
        installed = new LocalPageScheme(profile);
        profile->installUrlSchemeHandler("localgame", installed);
        profile->setSpellCheckLanguages({"ru_RU", "en_US"});
        profile->setSpellCheckEnabled(true);
    }
}

QString LocalPageScheme::ResourceOf(const QUrl& url) {
    // "localGame://index.html" has its file as the host; a path names a file of the same folder.
    QString file = url.path().mid(1);
    if (file.isEmpty()) {
        file = url.host();
    }
    static const QRegularExpression plainName("^[A-Za-z0-9_.-]+$");
    if (!plainName.match(file).hasMatch() || file.startsWith('.')) {
        return {};
    }
    if (file == "qwebchannel.js") {
        return ":/qtwebchannel/qwebchannel.js";
    }
    const QString resource = PAGE_FOLDER + file;
    return QFile::exists(resource) ? resource : QString();
}

void LocalPageScheme::requestStarted(QWebEngineUrlRequestJob* job) {
    const QString resource = ResourceOf(job->requestUrl());
    QFile file(resource);
    if (resource.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    auto* body = new QBuffer(job);
    body->setData(file.readAll());
    body->open(QIODevice::ReadOnly);
    job->reply(MimeOf(resource), body);
}

} // namespace Taleon::WebEngine

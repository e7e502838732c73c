#include "editor/base/files/ExportFiles.h"

#include "platform/device/Application.h"

#include <QDir>

#include <stdexcept>

namespace Taleon::Editor::ExportFiles {
namespace {

/// Bytes of UTF-8 a made name may take: file systems allow 255, and the callers add suffixes such as "Skeleton.xml".
constexpr qsizetype MAX_NAME_BYTES = 200;

bool IsRefused(QChar c) {
    // Separators of every platform the editor runs on, and what Windows refuses in a name.
    static const QString REFUSED = QStringLiteral("/\\:*?\"<>|");
    return c.unicode() < 0x20 || c.unicode() == 0x7F || REFUSED.contains(c);
}

QString Shortened(const QString& name) {
    // Each unit takes a byte at least, so no more than that many units need measuring.
    QString cut = name.left(MAX_NAME_BYTES);
    if (cut.size() < name.size() && cut.back().isHighSurrogate()) {
        cut.chop(1);
    }
    while (cut.toUtf8().size() > MAX_NAME_BYTES) {
        cut.chop(cut.size() >= 2 && cut.back().isLowSurrogate() ? 2 : 1);
    }
    return cut;
}

} // namespace

QString SafeName(const QString& text) {
    QString name = text;
    for (QChar& c : name) {
        if (IsRefused(c)) {
            c = u'_';
        }
    }
    if (name == u"." || name == u"..") {
        name.fill(u'_');
    }
    return Shortened(name);
}

FolderNotMade::FolderNotMade(const QString& path)
    : std::runtime_error("Cannot create " + path.toStdString()), Path(path) {}

namespace {

QString Made(const QString& path) {
    if (!QDir().mkpath(path)) {
        throw FolderNotMade(QDir::cleanPath(path));
    }
    return QDir::cleanPath(path);
}

} // namespace

QString Folder() {
    return Made(QDir(Application::PersistentDataPath()).filePath("exports"));
}

QString BookFolder(int bookId) {
    return Made(QDir(Application::PersistentDataPath()).filePath("exports/book" + QString::number(bookId)));
}

QString TranslatedBooksPath() {
    return QDir(Application::PersistentDataPath()).filePath("TranslatedBooks");
}

QString PathIn(const QString& folder, const QString& name) {
    return QDir(folder).filePath(SafeName(name));
}

} // namespace Taleon::Editor::ExportFiles

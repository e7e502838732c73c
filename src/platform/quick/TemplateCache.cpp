/*
 * Decides where the QML engine keeps its compiled templates and tells it through environment
 * variables, which must be set before the engine reads them. Prepare hashes the embedded key files
 * into a folder name, and Folder makes that folder or stamps an existing one with the present
 * time. The clean-up of neighbouring folders goes by that stamp, so a folder in use must be
 * stamped at each start.
 */
#include "platform/quick/TemplateCache.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <filesystem>

namespace Taleon {

namespace {

/// Folders unused for longer belong to builds or versions that are gone.
constexpr qint64 UNUSED_SECONDS = 24 * 60 * 60;
bool keepsCompiled = false;

void MarkUsed(const QString& folder) {
    std::error_code ignored;
    std::filesystem::last_write_time(QFile::encodeName(folder).toStdString(),
                                     std::filesystem::file_time_type::clock::now(), ignored);
}

void RemoveUnused(const QDir& parent, const QString& kept) {
    const QDateTime usedSince = QDateTime::currentDateTimeUtc().addSecs(-UNUSED_SECONDS);
    for (const QFileInfo& folder : parent.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (folder.fileName() != kept && folder.lastModified() < usedSince) {
            QDir(folder.filePath()).removeRecursively();
        }
    }
}

} // namespace

QString TemplateCache::Key(const QString& keys) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const QDir folder(keys);
    // Sorted by name, as the hash depends on the order of its input.
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        hash.addData(name.toUtf8());
        // The size between two zero bytes keeps name and content apart, so a character moved from
        // a file's name to its content still changes the hash.
        hash.addData(QByteArray::number(bytes.size()).prepend('\0').append('\0'));
        hash.addData(bytes);
    }
    return QString::fromLatin1(hash.result().toHex());
}

QString TemplateCache::Folder(const QString& parent, const QString& keys) {
    const QString key = Key(keys);
    const QDir parentFolder(parent);
    const QString folder = parentFolder.filePath(key);
    if (QFileInfo(folder).isDir()) {
        MarkUsed(folder);
        return folder;
    }
    if (!QDir().mkpath(folder)) {
        return {};
    }
    // Only a newly made folder leads to the clean-up; a start that finds its folder does not list
    // the neighbours.
    RemoveUnused(parentFolder, key);
    return folder;
}

void TemplateCache::KeepCompiledTemplates() {
    keepsCompiled = true;
}

void TemplateCache::Prepare() {
    if (qEnvironmentVariableIsSet("QML_DISABLE_DISK_CACHE")) {
        return;
    }
    if (!keepsCompiled) {
        qputenv("QML_DISABLE_DISK_CACHE", "1");
        return;
    }
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QString folder = cache.isEmpty() ? QString() : Folder(cache + "/taleon/templates", ":/taleon/templatekeys");
    if (folder.isEmpty()) {
        qputenv("QML_DISABLE_DISK_CACHE", "1");
        return;
    }
    qputenv("QML_DISK_CACHE_PATH", QFile::encodeName(folder));
}

} // namespace Taleon

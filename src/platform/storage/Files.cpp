#include "platform/storage/Files.h"

#include "platform/base/Exception.h"
#include <QSaveFile>
#include <QStorageInfo>

namespace Taleon {

namespace {

void Write(const QString& path, const QByteArray& bytes, std::optional<QFile::Permissions> permissions) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    const bool opened = file.open(QIODevice::WriteOnly) && (!permissions || file.setPermissions(*permissions));
    if (!opened || file.write(bytes) != bytes.size() || !file.commit()) {
        throw IOException(QString("Could not write '%1': %2").arg(path, file.errorString()));
    }
}

} // namespace

QByteArray Files::ReadAll(const QString& path) {
    QFile file(path);
    if (!file.exists()) {
        throw FileNotFoundException("Could not find file '" + path + "'");
    }
    if (!file.open(QIODevice::ReadOnly)) {
        throw IOException(QString("Could not read '%1': %2").arg(path, file.errorString()));
    }
    return file.readAll();
}

void Files::WriteAll(const QString& path, const QByteArray& bytes) {
    Write(path, bytes, std::nullopt);
}

void Files::WritePrivate(const QString& path, const QByteArray& bytes) {
    Write(path, bytes, QFile::ReadOwner | QFile::WriteOwner);
}

qint64 Files::FreeSpace(const QString& path) {
    return QStorageInfo(path).bytesAvailable();
}

} // namespace Taleon

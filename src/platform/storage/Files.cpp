#include "platform/storage/Files.h"

#include "platform/base/Exception.h"
#include <QSaveFile>
#include <QStorageInfo>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Taleon {

namespace {

void Write(const QString& path, const QByteArray& bytes, std::optional<QFile::Permissions> permissions) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    const bool opened = file.open(QIODevice::WriteOnly) && (!permissions || file.setPermissions(*permissions));
    // The save file buffers what it is given, and its commit renames the new file over the old one even where writing
    // the buffer out failed (a full disk leaves an empty file in place of the old one). So the bytes are flushed and
    // synced first, and a failure there abandons the new file.
    bool written = opened && file.write(bytes) == bytes.size() && file.flush();
    QString reason = file.errorString();
    if (written && ::fsync(file.handle()) != 0) {
        written = false;
        reason = qt_error_string(errno);
    }
    // Uncommitted, the new file goes with `file`.
    if (!written || !file.commit()) {
        throw IOException(QString("Could not write '%1': %2").arg(path, written ? file.errorString() : reason));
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

void Files::AppendWhole(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::Append)) {
        throw IOException(QString("Could not append to '%1': %2").arg(path, file.errorString()));
    }
    const qint64 before = file.size();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        // What did get out is cut off again, so that the file ends where it did.
        file.resize(before);
        throw IOException(QString("Could not append to '%1': %2").arg(path, reason));
    }
}

MappedFile::MappedFile(const QString& path) {
    if (!QFile::exists(path)) {
        throw FileNotFoundException("Could not find file '" + path + "'");
    }
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    struct stat status{};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0) {
        const QString reason = qt_error_string(errno);
        if (descriptor >= 0) {
            ::close(descriptor);
        }
        throw IOException(QString("Could not read '%1': %2").arg(path, reason));
    }
    const auto size = qsizetype(status.st_size);
    void* data = size > 0 ? ::mmap(nullptr, size_t(size), PROT_READ, MAP_PRIVATE, descriptor, 0) : nullptr;
    const QString reason = qt_error_string(errno);
    // The mapping keeps the file without its descriptor.
    ::close(descriptor);
    if (data == MAP_FAILED) {
        throw IOException(QString("Could not map '%1': %2").arg(path, reason));
    }
    _data = static_cast<char*>(data);
    _size = size;
}

MappedFile::~MappedFile() {
    if (_data) {
        ::munmap(_data, size_t(_size));
    }
}

void MappedFile::ReleasePages() const {
    if (_data) {
        ::madvise(_data, size_t(_size), MADV_DONTNEED);
    }
}

qint64 Files::FreeSpace(const QString& path) {
    return QStorageInfo(path).bytesAvailable();
}

} // namespace Taleon

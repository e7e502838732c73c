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

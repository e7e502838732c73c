#pragma once

#include "platform/base/Exception.h"
#include <QByteArray>
#include <QString>

namespace Taleon {

/// Whole-file access. Failures are IOException, and FileNotFoundException for a file that is not there.
namespace Files {

QByteArray ReadAll(const QString& path);
/// Whole or not at all. Makes the missing folders.
void WriteAll(const QString& path, const QByteArray& bytes);
/// The same, for a file that only its owner may read.
void WritePrivate(const QString& path, const QByteArray& bytes);
/// Adds to the end of a file, all of the bytes or none: a failed append leaves the file as it was.
void AppendWhole(const QString& path, const QByteArray& bytes);
/// Bytes available on the volume that holds `path`.
qint64 FreeSpace(const QString& path);

} // namespace Files

/// A file mapped read-only into memory. What it held when it was mapped stays readable for as long as this lives, also
/// when the file is replaced or removed meanwhile (files are written whole, under a new name), and only the pages that
/// are read take room. Its bytes may be read from any thread.
class MappedFile {
public:
    /// Throws as Files::ReadAll does.
    explicit MappedFile(const QString& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    /// A view, not a copy: it must not outlive this object.
    QByteArray View() const { return QByteArray::fromRawData(_data, _size); }
    /// Gives back the pages read so far. They are read from the file again when they are next used.
    void ReleasePages() const;

private:
    char* _data = nullptr;
    qsizetype _size = 0;
};

} // namespace Taleon

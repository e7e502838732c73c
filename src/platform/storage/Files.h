#pragma once

#include <QString>

namespace Taleon {

/// Whole-file access. Failures are IOException, and FileNotFoundException for a file that is not there.
namespace Files {

QByteArray ReadAll(const QString& path);
/// Whole or not at all. Makes the missing folders.
void WriteAll(const QString& path, const QByteArray& bytes);
/// The same, for a file that only its owner may read.
void WritePrivate(const QString& path, const QByteArray& bytes);
/// Bytes available on the volume that holds `path`.
qint64 FreeSpace(const QString& path);

} // namespace Files

} // namespace Taleon

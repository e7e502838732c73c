#pragma once

/// Whole-file reads and writes. Failures of the file system throw `IOException`.
namespace Taleon::FileUtils {

/// Bytes free in the device's data storage.
qint64 GetFreeSpace();
/// While space is short, deletes the folder's older files and then the `keepFileCount` newest too.
/// Tells whether `fineFreeSpace` bytes are free afterwards.
bool ClearOldFiles(const QString& directory, int keepFileCount, qint64 fineFreeSpace);

/// Creates the folder with all its missing parents.
void CreateDirectory(const QString& directory);
/// Creates the file's folder and replaces the file whole, or not at all.
void SaveFile(const QString& fileName, const QByteArray& bytes);
/// As PNG.
void SaveFile(const QString& fileName, const QImage& texture);
/// Nothing when the file does not exist.
std::optional<QByteArray> LoadBinary(const QString& fileName);
/// A null picture when the file does not exist or is no picture.
QImage LoadTexture(const QString& fileName);

/// Whether a path that came from outside stays inside the folder it is joined to: not absolute and without "..".
bool IsConfinedPath(const QString& relativePath);

} // namespace Taleon::FileUtils

namespace Taleon::SystemUtils {

constexpr qint64 BYTES_IN_MEGABYTES = 1048576;

/// The full path in lower case, without ".", ".." or a trailing separator: a form to compare, not to open.
QString NormalizePath(const QString& path);

} // namespace Taleon::SystemUtils

namespace Taleon::SizeUtils {

/// Rounded to `round` decimals, halves to even.
float ConvertByteToMbyte(float value, int round = 1);

} // namespace Taleon::SizeUtils

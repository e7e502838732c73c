#pragma once

/// Digests of texts and files. A file that cannot be read throws `IOException`.
namespace Taleon::HashUtils {

/// The MD5 of the UTF-8 bytes, as 32 lower-case hexadecimal digits.
QString MakeMd5(const QString& text);
QString MakeFileMd5(const QString& filePath);
/// The 20 digest bytes as Latin-1 text, not as hexadecimal digits.
QString MakeFileSha1(const QString& filePath);

} // namespace Taleon::HashUtils

#pragma once

#include "platform/base/OrderedMap.h"

namespace Taleon::ZipReader {

/// The files of a ZIP archive by name. The archive is not trusted: a damaged one, an unsafe name or more than
/// `maxBytes` of unpacked data throws `FormatException`. May be called from any thread.
OrderedMap<QString, QByteArray> ReadAll(const QByteArray& zip, qint64 maxBytes);
/// One file of the archive, read under the same checks, without unpacking the others. Throws `FormatException` also
/// when the archive has no file of that name.
QByteArray ReadOne(const QByteArray& zip, const QString& name, qint64 maxBytes);

} // namespace Taleon::ZipReader

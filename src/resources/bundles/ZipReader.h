#pragma once

#include "platform/base/OrderedMap.h"

namespace Taleon::ZipReader {

/// The files of a ZIP archive by name. The archive is not trusted: a damaged one, an unsafe name or more than
/// `maxBytes` of unpacked data throws `FormatException`. May be called from any thread.
OrderedMap<QString, QByteArray> ReadAll(const QByteArray& zip, qint64 maxBytes);

} // namespace Taleon::ZipReader

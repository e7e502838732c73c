#pragma once

#include "platform/base/OrderedMap.h"

namespace Taleon::ZipReader {

/// The files of a ZIP archive by name. The archive is not trusted: a damaged one, an unsafe name or more than
/// `maxBytes` of unpacked data throws `FormatException`. May be called from any thread.
OrderedMap<QString, QByteArray> ReadAll(const QByteArray& zip, qint64 maxBytes);

/// What a file held that was unpacked only to check it.
struct PassedFile {
    qint64 Size = 0;
    quint32 Crc = 0;
};

/// As ReadAll, under the same checks, but the files that `passOver` names are unpacked piece by piece and let go: they
/// stand in the answer with no bytes, and their sizes and CRC-32s are put into `passed`.
OrderedMap<QString, QByteArray> ReadAll(const QByteArray& zip, qint64 maxBytes, const QSet<QString>& passOver,
                                        QHash<QString, PassedFile>& passed);
/// One file of the archive, read under the same checks, without unpacking the others. Throws `FormatException` also
/// when the archive has no file of that name.
QByteArray ReadOne(const QByteArray& zip, const QString& name, qint64 maxBytes);
/// As ReadOne, with no answer when the archive has no file of that name.
std::optional<QByteArray> FindOne(const QByteArray& zip, const QString& name, qint64 maxBytes);
/// Checks the archive's directory as ReadAll does before it unpacks anything: the names, and the sizes that it
/// declares.
void CheckDirectory(const QByteArray& zip, qint64 maxBytes);

} // namespace Taleon::ZipReader

#include "resources/bundles/ZipReader.h"

#include "core/util/FileUtils.h"

#include <archive.h>
#include <archive_entry.h>
#include <zlib.h>

namespace Taleon::ZipReader {
namespace {

constexpr int MAX_ENTRIES = 20'000;
constexpr size_t CHUNK_SIZE = size_t(64) * 1024;

void Check(archive* reader, la_ssize_t status) {
    if (status < 0) {
        throw FormatException(QString("not a sound ZIP file: ") + archive_error_string(reader));
    }
}

void CheckRoom(qint64 bytesLeft) {
    if (bytesLeft < 0) {
        throw FormatException("the archive unpacks to more data than allowed");
    }
}

/// Hands what really comes out to `take` in pieces, and counts it: the sizes that an archive declares may lie, and a
/// lie ends the reading at once. Answers the size that the directory declared, if it did.
template <class Take>
std::optional<qint64> Unpack(archive* reader, archive_entry* entry, qint64& bytesLeft, Take take) {
    const std::optional<qint64> declared =
        archive_entry_size_is_set(entry) ? std::optional(archive_entry_size(entry)) : std::nullopt;
    std::vector<char> chunk(CHUNK_SIZE);
    qint64 unpacked = 0;
    while (const la_ssize_t count = archive_read_data(reader, chunk.data(), chunk.size())) {
        Check(reader, count);
        bytesLeft -= count;
        CheckRoom(bytesLeft);
        unpacked += count;
        if (declared && unpacked > *declared) {
            throw FormatException("the file '" + QString::fromUtf8(archive_entry_pathname(entry)) +
                                  "' unpacks to more than it declares");
        }
        take(QByteArrayView(chunk.data(), count));
    }
    return declared;
}

QByteArray ReadEntry(archive* reader, archive_entry* entry, qint64& bytesLeft) {
    QByteArray bytes;
    // Grown by halves it would hold up to twice the file for a moment, and once more when squeezed.
    if (archive_entry_size_is_set(entry) && archive_entry_size(entry) <= bytesLeft) {
        bytes.reserve(qsizetype(archive_entry_size(entry)));
    }
    Unpack(reader, entry, bytesLeft, [&](QByteArrayView piece) { bytes.append(piece); });
    bytes.squeeze();
    return bytes;
}

/// Unpacks the file only to check it: nothing of it is kept but its size and checksum.
PassedFile PassEntry(archive* reader, archive_entry* entry, qint64& bytesLeft) {
    PassedFile passed;
    Unpack(reader, entry, bytesLeft, [&](QByteArrayView piece) {
        passed.Size += piece.size();
        passed.Crc = quint32(crc32_z(passed.Crc, reinterpret_cast<const Bytef*>(piece.data()), size_t(piece.size())));
    });
    return passed;
}

using Reader = std::unique_ptr<archive, decltype(&archive_read_free)>;

Reader Open(const QByteArray& zip) {
    Reader owner(archive_read_new(), archive_read_free);
    archive* reader = owner.get();
    Check(reader, archive_read_support_format_zip_seekable(reader));
    Check(reader, archive_read_open_memory(reader, zip.constData(), size_t(zip.size())));
    return owner;
}

/// Calls `take` with each regular file's name after checking it; `take` answers whether to go on. What `take` reads
/// comes off `maxBytes`.
template <class Take>
void EachFile(archive* reader, const qint64& maxBytes, Take take) {
    QSet<QString> seen;
    archive_entry* entry = nullptr;
    for (int status = 0; (status = archive_read_next_header(reader, &entry)) != ARCHIVE_EOF;) {
        Check(reader, status);
        const QString name = QString::fromUtf8(archive_entry_pathname(entry));
        if (!FileUtils::IsConfinedPath(name)) {
            throw FormatException("unsafe file name '" + name + "'");
        }
        if (archive_file_count(reader) > MAX_ENTRIES) {
            throw FormatException("the archive holds too many files");
        }
        CheckRoom(maxBytes - std::max<qint64>(archive_entry_size(entry), 0));
        if (seen.contains(name)) {
            throw FormatException("the archive holds two files named '" + name + "'");
        }
        if (archive_entry_filetype(entry) != AE_IFREG) {
            continue;
        }
        seen.insert(name);
        if (!take(name, entry)) {
            return;
        }
    }
}

/// Adds up the sizes that the directory declares before anything is unpacked: a bomb of honest sizes is refused at
/// once, and one that lies is stopped by `ReadEntry` as soon as a file passes its declared size.
void CheckDeclaredSizes(const QByteArray& zip, qint64 maxBytes) {
    const Reader owner = Open(zip);
    qint64 bytesLeft = maxBytes;
    EachFile(owner.get(), bytesLeft, [&](const QString&, archive_entry* entry) {
        bytesLeft -= std::max<qint64>(archive_entry_size(entry), 0);
        CheckRoom(bytesLeft);
        return true;
    });
}

} // namespace

OrderedMap<QString, QByteArray> ReadAll(const QByteArray& zip, qint64 maxBytes) {
    QHash<QString, PassedFile> passed;
    return ReadAll(zip, maxBytes, {}, passed);
}

OrderedMap<QString, QByteArray> ReadAll(const QByteArray& zip, qint64 maxBytes, const QSet<QString>& passOver,
                                        QHash<QString, PassedFile>& passed) {
    CheckDeclaredSizes(zip, maxBytes);
    const Reader owner = Open(zip);
    OrderedMap<QString, QByteArray> files;
    EachFile(owner.get(), maxBytes, [&](const QString& name, archive_entry* entry) {
        if (passOver.contains(name)) {
            passed.insert(name, PassEntry(owner.get(), entry, maxBytes));
            files.Set(name, {});
        } else {
            files.Set(name, ReadEntry(owner.get(), entry, maxBytes));
        }
        return true;
    });
    return files;
}

void CheckDirectory(const QByteArray& zip, qint64 maxBytes) {
    CheckDeclaredSizes(zip, maxBytes);
}

std::optional<QByteArray> FindOne(const QByteArray& zip, const QString& name, qint64 maxBytes) {
    const Reader owner = Open(zip);
    std::optional<QByteArray> found;
    // The files before it are passed over unread: the archive is read from its central directory.
    EachFile(owner.get(), maxBytes, [&](const QString& file, archive_entry* entry) {
        if (file == name) {
            found = ReadEntry(owner.get(), entry, maxBytes);
        }
        return !found;
    });
    return found;
}

QByteArray ReadOne(const QByteArray& zip, const QString& name, qint64 maxBytes) {
    std::optional<QByteArray> found = FindOne(zip, name, maxBytes);
    if (!found) {
        throw FormatException("the archive has no file '" + name + "'");
    }
    return *std::move(found);
}

} // namespace Taleon::ZipReader

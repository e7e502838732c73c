/*
 * Builds zip and tar archives in memory with libarchive. Both public functions go through
 * MakeArchive, which writes the entries in the order given and picks a compression per entry for
 * zip alone. libarchive hands its output piece by piece to Append, which collects it in the
 * QByteArray that is returned.
 */
#include "Archive.h"

#include "Support.h"

#include <archive.h>
#include <archive_entry.h>

namespace Taleon::Packer {
namespace {

/// Pictures and compressed sounds are stored as they are: deflating them gains a few percent, and a reader can then
/// take one out of a mapped bundle without unpacking it.
bool IsStoredAsIs(const QString& name) {
    static const QStringList PACKED = {".png", ".jpg", ".jpeg", ".ogg", ".mp3"};
    return std::ranges::any_of(PACKED,
                               [&](const QString& suffix) { return name.endsWith(suffix, Qt::CaseInsensitive); });
}

la_ssize_t Append(archive*, void* target, const void* data, size_t size) {
    static_cast<QByteArray*>(target)->append(static_cast<const char*>(data), qsizetype(size));
    return la_ssize_t(size);
}

QByteArray MakeArchive(int format, const std::vector<ArchiveEntry>& entries) {
    QByteArray result;
    const std::unique_ptr<archive, decltype(&archive_write_free)> writer(archive_write_new(), archive_write_free);
    // Takes status codes and byte counts alike, since libarchive reports trouble as a negative
    // number. Warnings are negative too, so they also end in Fail.
    const auto check = [&](la_ssize_t status) {
        if (status < 0) {
            Fail(QString("cannot write an archive: ") + archive_error_string(writer.get()));
        }
    };
    check(archive_write_set_format(writer.get(), format));
    // Without this the last block is padded with zeros to the full block size.
    check(archive_write_set_bytes_in_last_block(writer.get(), 1));
    check(archive_write_open(writer.get(), &result, nullptr, Append, nullptr));
    for (const auto& [name, bytes] : entries) {
        const std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(),
                                                                                  archive_entry_free);
        archive_entry_set_pathname(entry.get(), name.toUtf8().constData());
        archive_entry_set_mode(entry.get(), AE_IFREG | 0644);
        // The size goes into the header, so it has to be set before archive_write_header.
        archive_entry_set_size(entry.get(), bytes.size());
        if (format == ARCHIVE_FORMAT_ZIP) {
            check(IsStoredAsIs(name) ? archive_write_zip_set_compression_store(writer.get())
                                     : archive_write_zip_set_compression_deflate(writer.get()));
        }
        check(archive_write_header(writer.get(), entry.get()));
        check(archive_write_data(writer.get(), bytes.constData(), size_t(bytes.size())));
    }
    // Closing writes the end of the archive, such as the zip directory, so it must come before the
    // result is returned.
    check(archive_write_close(writer.get()));
    return result;
}

} // namespace

QByteArray MakeZip(const std::vector<ArchiveEntry>& entries) {
    return MakeArchive(ARCHIVE_FORMAT_ZIP, entries);
}

QByteArray MakeTar(const std::vector<ArchiveEntry>& entries) {
    return MakeArchive(ARCHIVE_FORMAT_TAR_USTAR, entries);
}

} // namespace Taleon::Packer

/*
 * Builds a ZIP archive in memory with libarchive, entry by entry, and returns just the bytes that
 * were written.
 */
#include "support/Zip.h"

#include <archive.h>
#include <archive_entry.h>

namespace Taleon {

QByteArray Zip(const std::vector<ZipFile>& files) {
    // The buffer does not grow, so the finished archive must fit in 4 MiB.
    QByteArray zip(qsizetype(4) * 1024 * 1024, '\0');
    size_t used = 0;
    archive* writer = archive_write_new();
    archive_write_set_format_zip(writer);
    archive_write_set_options(writer, "compression-level=1");
    // Keeps the last block from being padded.
    archive_write_set_bytes_in_last_block(writer, 1);
    archive_write_open_memory(writer, zip.data(), size_t(zip.size()), &used);
    for (const ZipFile& file : files) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, file.Name);
        if (file.LinkTo) {
            archive_entry_set_mode(entry, AE_IFLNK | 0777);
            archive_entry_set_symlink(entry, file.LinkTo);
        } else {
            archive_entry_set_mode(entry, AE_IFREG | 0644);
        }
        archive_write_header(writer, entry);
        for (int i = 0; i < file.Repeats && !file.LinkTo; ++i) {
            archive_write_data(writer, file.Bytes.constData(), size_t(file.Bytes.size()));
        }
        archive_entry_free(entry);
    }
    // Freeing also closes the archive, which writes the central directory, so `used` is final only
    // after this.
    archive_write_free(writer);
    return zip.left(qsizetype(used));
}

} // namespace Taleon

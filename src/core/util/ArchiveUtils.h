#pragma once

namespace Taleon::ArchiveUtils {

/// Unpacks a TAR stream into a folder, taking every entry as a regular file, except for PAX extended headers and GNU
/// long names: those give the name (and a PAX header the size) of the entry after them, or of none. `onEntry` hears
/// ignored entries too. The stream must be seekable: every header is checked before anything is written.
/// Throws `FormatException` for a bad size, a cut entry or a name that leaves the folder, and then writes nothing; a
/// file error while writing leaves the files written so far.
void ExtractTar(QIODevice& stream, const QString& outputDir, const std::function<void(const QString&)>& onEntry = {},
                const QSet<QString>& ignored = {});

} // namespace Taleon::ArchiveUtils

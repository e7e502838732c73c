#pragma once

namespace Taleon::ArchiveUtils {

/// Unpacks a TAR stream into a folder, taking every entry as a regular file, except for PAX extended headers: those
/// give the name and size of the entry after them, or of none. `onEntry` hears ignored entries too.
/// Throws `FormatException` for a bad size, a cut entry or a name that leaves the folder; files written so far stay.
void ExtractTar(QIODevice& stream, const QString& outputDir, const std::function<void(const QString&)>& onEntry = {},
                const QSet<QString>& ignored = {});

} // namespace Taleon::ArchiveUtils

#pragma once

#include <QByteArray>
#include <vector>

namespace Taleon {

struct ZipFile {
    const char* Name;
    QByteArray Bytes;
    int Repeats = 1;
    /// Makes the entry a symbolic link to this target, with no bytes of its own.
    const char* LinkTo = nullptr;
};

/// A ZIP archive of these files, each written `Repeats` times over, deflated at the lowest level.
QByteArray Zip(const std::vector<ZipFile>& files);

} // namespace Taleon

#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace Taleon::Packer {

struct ArchiveEntry {
    QString Name;
    QByteArray Bytes;
};

/// Archives carry no dates or owners: the same entries always give the same bytes.
QByteArray MakeZip(const std::vector<ArchiveEntry>& entries);
QByteArray MakeTar(const std::vector<ArchiveEntry>& entries);

} // namespace Taleon::Packer

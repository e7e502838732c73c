#pragma once

#include <QString>

namespace Taleon::Packer {

struct Folders {
    QString Source;
    QString Served;
    QString Packaged;
    QString Cache;
};

/// Brings the served and packaged folders up to date with the sources, as docs/content.md describes. Throws on failure.
void Pack(const Folders& folders);

} // namespace Taleon::Packer

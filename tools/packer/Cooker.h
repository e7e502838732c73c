#pragma once

#include "Cache.h"
#include "Support.h"

namespace Taleon::Packer {

/// An asset as a bundle stores it, and the facts that its index entry gives about it.
struct CookedAsset {
    QByteArray Bytes;
    QString Extension;
    Json Facts = Json::object();
};

enum class SourceKind { SPRITE, AUDIO, TEMPLATE, TEXT };

SourceKind KindOf(const QString& sourcePath);

/// The path without its extension: what an asset is called.
QString AssetPathOf(const QString& sourcePath);

/// Draws, trims and encodes one source file.
CookedAsset Cook(const QString& file, const Cache& cache);

} // namespace Taleon::Packer

#pragma once

#include "resources/AssetKind.h"
#include "resources/templates/TemplateNode.h"

namespace Taleon {

/// One asset of a bundle's index, with what its file holds.
struct BundleEntry {
    QString Path;
    QString Name;
    QString Type;
    QString File;
    NumberPair Size;
    NumberPair Offset;
    NumberPair Pivot{0.5, 0.5};
    std::vector<float> Border{0, 0, 0, 0};
    float Seconds = 0;

    AssetKind Kind = AssetKind::TEXT;
    QByteArray Bytes;
    /// The bytes of a picture or a sound that stayed in the bundle file, to be read when an asset is made of them.
    bool LeftInFile = false;
    /// The size and hash of the bytes, also of those left in the file.
    qsizetype ByteCount = 0;
    size_t ByteHash = 0;
    Ref<const TemplateNode> Tree;

    static constexpr auto FIELDS = Fields(FIELD(Path), FIELD(Name), FIELD(Type), FIELD(File), FIELD(Size),
                                          FIELD(Offset), FIELD(Pivot), FIELD(Border), FIELD(Seconds));
};

/// A bundle file, unpacked and checked. docs/content.md describes the format.
struct BundleContents {
    /// Throws `FormatException` with the reason for anything but a sound bundle. May be called from any thread.
    /// Every file is unpacked and checked; with `leaveInFile`, what pictures and sounds hold is then let go, and
    /// ReadBytes reads it again from the same bytes of the file.
    static BundleContents Read(const QByteArray& file, bool leaveInFile = false);
    /// The entry's bytes: those it holds, or those it left in `file`.
    static QByteArray ReadBytes(const QByteArray& file, const BundleEntry& entry);

    int Format = 0;
    QString Name;
    std::vector<BundleEntry> Assets;

    static constexpr auto FIELDS = Fields(FIELD(Format), FIELD(Name), FIELD(Assets));
};

} // namespace Taleon

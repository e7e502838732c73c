/*
 * Builds tar archives byte by byte and extracts them, then checks the files written, the names
 * reported and the archives refused. The builders stack up: TarEntry lays out a header and its
 * padded data, TypedEntry stamps a type on that, and the extended-header and long-name builders
 * put their payload into such an entry. Extraction goes to "out" inside a temporary folder, so a
 * file that lands beside "out" can be noticed. Two short tests at the end cover clearing old files
 * and normalizing paths.
 */
#include "core/util/FileUtils.h"

#include "core/util/ArchiveUtils.h"
#include "platform/base/Exception.h"

#include <QBuffer>
#include <QTemporaryDir>

namespace Taleon {
namespace {

using testing::ElementsAre;

// A given size is written as it stands, which lets tests forge a header. By default it is 11 octal
// digits and a space: 1000 bytes give "00000001750 ".
QByteArray TarEntry(const QByteArray& name, const QByteArray& data, QByteArray size = {}) {
    if (size.isEmpty()) {
        size = QByteArray::number(data.size(), 8).rightJustified(11, '0') + ' ';
    }
    // The size field of a tar header starts at byte 124, so the name is padded up to there; a
    // longer name would shift it, which is why callers cut long names to 100. Data is filled up to
    // whole 512-byte blocks: 1000 bytes take 1024, and none take 0.
    return (name.leftJustified(124, '\0') + size).leftJustified(512, '\0') +
           data.leftJustified((data.size() + 511) / 512 * 512, '\0');
}

QByteArray TypedEntry(char type, const QByteArray& name, const QByteArray& data) {
    QByteArray entry = TarEntry(name, data);
    // Byte 156 is the type flag. TarEntry leaves it zero, which stands for a regular file.
    entry[156] = type;
    return entry;
}

/// An extended header of the given type, holding these records.
QByteArray PaxEntry(char type, const QByteArray& records) {
    return TypedEntry(type, "PaxHeader/x", records);
}

/// A GNU long name for the entry after it, as GNU tar writes one: a pseudo-file whose data is the name.
QByteArray LongNameEntry(const QByteArray& name) {
    return TypedEntry('L', "././@LongLink", name + '\0');
}

QByteArray PaxRecord(const QByteArray& keyAndValue) {
    const qsizetype length = keyAndValue.size() + 2;
    const qsizetype digits = QByteArray::number(length).size();
    // The length at the front counts its own digits, the space and the newline. For "size=12" that
    // is 7 + 2 = 9, and one digit makes 10, which needs two digits, so the record says 11.
    return QByteArray::number(length + digits + (QByteArray::number(length + digits).size() > digits)) + ' ' +
           keyAndValue + '\n';
}

class Tar : public testing::Test {
protected:
    // The archive is taken by value because QBuffer needs a modifiable array that lives as long as
    // the stream.
    QStringList Extract(QByteArray archive, const QSet<QString>& ignored = {}) {
        QBuffer stream(&archive);
        stream.open(QIODevice::ReadOnly);
        QStringList names;
        ArchiveUtils::ExtractTar(stream, _folder.filePath("out"), [&](const QString& name) { names << name; }, ignored);
        return names;
    }

    std::optional<QByteArray> File(const QString& name) {
        return FileUtils::LoadBinary(_folder.filePath("out/" + name));
    }

    QTemporaryDir _folder;
};

TEST_F(Tar, WritesReplacesAndIgnoresEntries) {
    // Two blocks are needed for 1000 bytes, and the dots in "b..bundle" are part of a name, not a
    // step to the parent.
    const QByteArray big(1000, 'x');
    EXPECT_THAT(Extract(TarEntry("a/", "") + TarEntry("a/b..bundle", big) + TarEntry("c", "long text") +
                        QByteArray(1024, '\0')),
                ElementsAre("a/", "a/b..bundle", "c"));
    // The ignored entry is still reported, but its file keeps the old content. "short" replaces a
    // longer text, so leftover bytes would show. This archive also lacks the closing zero blocks.
    EXPECT_THAT(Extract(TarEntry("a/b..bundle", "new") + TarEntry("c", "short"), {"a/b..bundle"}),
                ElementsAre("a/b..bundle", "c"));
    EXPECT_EQ(File("a/b..bundle"), big);
    EXPECT_EQ(File("c"), "short");
}

TEST_F(Tar, RefusesDamagedAndEscapingEntries) {
    // The sizes are no number, no octal digit, and far beyond the data; 300 bytes end inside the
    // header. The names leave "out" by "..", by an absolute path or by a long name. Two archives
    // begin with sound entries, which must be undone.
    for (const QByteArray& archive :
         {TarEntry("a", "x", "size"), TarEntry("a", "x", "9"), TarEntry("a", "x", "777777777777"),
          TarEntry("a", "x").left(300), TarEntry("../a", "x"), TarEntry("b/../../a", "x"),
          TarEntry(_folder.filePath("a").toUtf8(), "x"),
          TarEntry("good/", "") + TarEntry("good/a", "x") + TarEntry("../a", "x"),
          LongNameEntry("../" + QByteArray(240, 'n')) + TarEntry(QByteArray(100, 'n'), "x"),
          TarEntry("good", "x") + LongNameEntry("a") + TarEntry("a", "x", "9")}) {
        EXPECT_THROW(Extract(archive), FormatException) << archive.constData();
        EXPECT_TRUE(QDir(_folder.path()).isEmpty()) << "nothing is left of a refused archive";
    }
}

TEST_F(Tar, TakesTheNameAndSizeOfAnExtendedHeader) {
    const QByteArray longName = QByteArray("bundles/").append(QByteArray(120, 'n')) + ".bundle";
    // The records outrank the header that follows: its name is cut to 100 bytes and its size "777"
    // would mean 511 bytes instead of 4. They hold for that one entry, so "c" keeps its own name
    // and size.
    const QByteArray entry = PaxRecord("path=" + longName) + PaxRecord("mtime=1.5") + PaxRecord("size=4");
    EXPECT_THAT(Extract(PaxEntry('g', PaxRecord("comment=for all")) + PaxEntry('x', entry) +
                        TarEntry(longName.left(100), "data", "777") + TarEntry("c", "plain")),
                ElementsAre(QString(longName), "c"));
    EXPECT_EQ(File(longName), "data");
    EXPECT_EQ(File("c"), "plain");
    EXPECT_FALSE(QFileInfo::exists(_folder.filePath("out/PaxHeader")));

    const QByteArray gnuName = QByteArray("gnu/").append(QByteArray(200, 'g'));
    // The 'K' entry carries a long link target. It is passed over with its data and does not
    // rename "d".
    EXPECT_THAT(Extract(LongNameEntry(gnuName) + TarEntry(gnuName.left(100), "gnu") +
                        TypedEntry('K', "././@LongLink", QByteArray(150, 'k')) + TarEntry("d", "after")),
                ElementsAre(QString(gnuName), "d"));
    EXPECT_EQ(File(gnuName), "gnu");
    EXPECT_EQ(File("d"), "after");
    EXPECT_FALSE(QFileInfo::exists(_folder.filePath("out/@LongLink")));

    // The first record claims 12 bytes but has 10. The others have no number, a negative size, no
    // "=", and a path that leaves the folder.
    for (const QByteArray& records : {QByteArray("12 path=a\n"), QByteArray("x path=a\n"), PaxRecord("size=-1"),
                                      PaxRecord("pathonly"), PaxRecord("path=../escape")}) {
        EXPECT_THROW(Extract(PaxEntry('x', records) + TarEntry("a", "x")), FormatException) << records.constData();
    }
}

TEST(FileUtils, ClearsOldFilesOnlyWhenSpaceIsShort) {
    const QTemporaryDir folder;
    FileUtils::SaveFile(folder.filePath("a"), QByteArray("1"));
    FileUtils::SaveFile(folder.filePath("inner/b"), QByteArray("2"));

    EXPECT_TRUE(FileUtils::ClearOldFiles(folder.path(), 0, 1));
    EXPECT_TRUE(FileUtils::LoadBinary(folder.filePath("a")));
    // No disk has INT64_MAX bytes free, so the file directly in the folder is deleted and the
    // answer is still false. The file in the subfolder stays.
    EXPECT_FALSE(FileUtils::ClearOldFiles(folder.path(), 1, INT64_MAX));
    EXPECT_FALSE(FileUtils::LoadBinary(folder.filePath("a")));
    EXPECT_TRUE(FileUtils::LoadBinary(folder.filePath("inner/b")));
}

TEST(SystemUtils, NormalizesPaths) {
    // The scheme goes, "%20" is decoded, "." and ".." are resolved, the trailing slash is dropped
    // and the case is lowered.
    EXPECT_EQ(SystemUtils::NormalizePath("file:///Books/My%20Own/./x/../"), "/books/my own");
    EXPECT_EQ(SystemUtils::NormalizePath("A/"), QDir::current().filePath("a").toLower());
    EXPECT_EQ(SizeUtils::ConvertByteToMbyte(2.5F * 1024 * 1024, 0), 2);
}

} // namespace
} // namespace Taleon

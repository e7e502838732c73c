/*
 * Packs small content trees and judges the outcome by the bundle files that end up in the served
 * folder. Each test builds servers of its own, writes sources below the content folder and calls
 * Pack, which returns an empty string on success and the complaint otherwise. A changed source
 * shows in the served files only after another Pack.
 */
#include "resources/ResourcesTest.h"

#include "platform/storage/Files.h"

namespace Taleon {
namespace {

TEST(Packer, RerunsOnlyChangedGeneratorsAndRemovesStaleResults) {
    const AssetServer server;
    const QString runs = server.Served("runs");
    // The script appends one x to the runs file whenever it is executed, so the length of that
    // file counts the runs.
    const auto generator = [&](const QByteArray& text) {
        return "import os, sys\nopen('" + runs.toUtf8() +
               "', 'a').write('x')\nos.makedirs(sys.argv[1] + '/bundles/made')\n" +
               "open(sys.argv[1] + '/bundles/made/note.txt', 'w').write('" + text + "')\n";
    };
    const auto bundles = [&] { return QDir(server.Served("bundles")).entryList({"*.bundle"}); };
    Files::WriteAll(runs, "");
    server.Write("generators/notes.py", generator("one"));
    ASSERT_EQ(server.Pack(), "");
    const QStringList first = bundles();
    ASSERT_EQ(server.Pack(), "");
    EXPECT_EQ(Files::ReadAll(runs), "x");
    EXPECT_EQ(bundles(), first);

    server.Write("generators/notes.py", generator("two"));
    ASSERT_EQ(server.Pack(), "");
    EXPECT_EQ(Files::ReadAll(runs), "xx");
    // Still one bundle, but under another name: the name follows the contents, and the file of the
    // first pack is gone.
    EXPECT_EQ(bundles().size(), 1);
    EXPECT_NE(bundles(), first);
}

TEST(Packer, StoresPicturesAsTheyAreAndDeflatesTheRest) {
    const AssetServer server;
    server.Write("bundles/sky/Moon.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
        <rect width="20" height="20" fill="red"/></svg>)");
    server.Write("bundles/sky/notes.txt", QByteArray("words ").repeated(100));
    ASSERT_EQ(server.Pack(), "");
    const QStringList bundles = QDir(server.Served("bundles")).entryList({"sky*.bundle"});
    ASSERT_EQ(bundles.size(), 1);
    const QByteArray zip = Files::ReadAll(server.Served("bundles") + '/' + bundles[0]);
    // Each file's method and name, from the archive's central directory.
    QMap<QString, int> methods;
    for (qsizetype at = zip.indexOf("PK\x01\x02"); at >= 0; at = zip.indexOf("PK\x01\x02", at + 4)) {
        // Zip numbers are little-endian: the bytes 08 00 give 8 | 0 << 8 = 8. Without quint8, a
        // byte of 0x80 or more would turn negative where char is signed.
        const auto number = [&](qsizetype offset) {
            return quint8(zip[at + offset]) | quint8(zip[at + offset + 1]) << 8;
        };
        // In a central directory entry the method is at offset 10, the name's length at 28 and the
        // name itself at 46.
        methods[QString::fromUtf8(zip.mid(at + 46, number(28)))] = number(10);
    }
    constexpr int STORED = 0;
    constexpr int DEFLATED = 8;
    EXPECT_EQ(methods.size(), 3);
    for (auto method = methods.begin(); method != methods.end(); ++method) {
        EXPECT_EQ(method.value(), method.key().endsWith(".png") || method.key().endsWith(".jpg") ? STORED : DEFLATED)
            << method.key().toStdString();
    }
}

TEST(Packer, SaysWhichSourceIsWrong) {
    const std::vector<std::array<const char*, 3>> cases = {
        {"bundles/a/x.template.json", R"({"children": [{"image": {"sprite": "gone"}}]})",
         "x.template.json: no sprite gone"},
        {"bundles/a/x.svg", "<svg", "x.svg"},
        {"bundles/Capital/x.txt", "", "lower case"},
        {"generators/bad.py", "raise SystemExit('no luck')", "no luck"},
    };
    for (const auto& [path, text, complaint] : cases) {
        // A new server for each case, so that no complaint can come from an earlier case's source.
        const AssetServer server;
        server.Write(path, text);
        EXPECT_THAT(server.Pack(), Mentions(complaint));
    }
}

TEST(Packer, RefusesALinkThatLeavesTheContentFolder) {
    const AssetServer server;
    const QTemporaryDir outside;
    const QString secret = outside.filePath("secret.txt");
    Files::WriteAll(secret, "not for publishing");
    server.Write("bundles/a/note.txt", "kept");
    ASSERT_TRUE(QFile::link(server.Source("bundles/a/note.txt"), server.Source("bundles/a/same.txt")));
    ASSERT_EQ(server.Pack(), "");

    // The link to a file inside the content folder has just packed without complaint, so what is
    // refused here is the target outside it.
    ASSERT_TRUE(QFile::link(secret, server.Source("bundles/a/leak.txt")));
    EXPECT_THAT(server.Pack(), Mentions("bundles/a/leak.txt: a symbolic link that leaves"));
}

} // namespace
} // namespace Taleon

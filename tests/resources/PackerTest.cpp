#include "resources/ResourcesTest.h"

#include "platform/storage/Files.h"

namespace Taleon {
namespace {

TEST(Packer, RerunsOnlyChangedGeneratorsAndRemovesStaleResults) {
    const AssetServer server;
    const QString runs = server.Served("runs");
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
    EXPECT_EQ(bundles().size(), 1);
    EXPECT_NE(bundles(), first);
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

    ASSERT_TRUE(QFile::link(secret, server.Source("bundles/a/leak.txt")));
    EXPECT_THAT(server.Pack(), Mentions("bundles/a/leak.txt: a symbolic link that leaves"));
}

} // namespace
} // namespace Taleon

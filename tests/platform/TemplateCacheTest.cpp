/*
 * Checks the folder that holds compiled templates: its name is a key made from the key files, and
 * its modification time tells when it was last used. The first two tests build key files and cache
 * folders in a temporary directory, change them step by step and compare the result. The last one
 * reads the resources embedded in the program and compares the listed digests with the actual
 * bytes.
 */
#include "platform/quick/TemplateCache.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <filesystem>

namespace Taleon {

namespace {

// Makes the missing parent folders first, since opening a file for writing does not create them. A
// failed ASSERT leaves only this helper, not the test that called it.
void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Call this after the last write into the folder, because adding a file sets the folder's
// modification time to now again.
void SetUsed(const QString& folder, int daysAgo) {
    std::filesystem::last_write_time(QFile::encodeName(folder).toStdString(),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * daysAgo));
}

} // namespace

TEST(TemplateCache, KeyChangesWithEveryNameAndByteOfTheKeys) {
    const QTemporaryDir folder;
    const QString keys = folder.filePath("keys");
    Write(keys + "/ui.key", "pfPanel.qml 0a1b\n");
    Write(keys + "/game.key", "pfDialog.qml 2c3d\n");
    const QString key = TemplateCache::Key(keys);
    EXPECT_EQ(key, TemplateCache::Key(keys));
    EXPECT_EQ(key.size(), 40);

    // The changes build on each other and must run in this order: the rename needs the editor.key
    // that the step before it wrote.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a byte", [&] { Write(keys + "/ui.key", "pfPanel.qml 0a1c\n"); }},
        {"a key file more", [&] { Write(keys + "/editor.key", "pfBook.qml 4e5f\n"); }},
        {"a name", [&] { QFile::rename(keys + "/editor.key", keys + "/editor2.key"); }},
        {"a key file less", [&] { QFile::remove(keys + "/game.key"); }},
    };
    // Holds all earlier keys, so a change that led back to an older key would be noticed as well.
    QStringList seen{key};
    for (const auto& [change, apply] : changes) {
        apply();
        const QString changed = TemplateCache::Key(keys);
        EXPECT_FALSE(seen.contains(changed)) << change;
        seen << changed;
    }
}

TEST(TemplateCache, FolderIsMadeOnceAndRemovesOnlyFoldersUnusedForADay) {
    const QTemporaryDir folder;
    const QString keys = folder.filePath("keys");
    const QString parent = folder.filePath("cache");
    Write(keys + "/ui.key", "pfPanel.qml 0a1b\n");
    Write(parent + "/old/pfPanel.qmlc", "compiled");
    Write(parent + "/recent/pfPanel.qmlc", "compiled");
    // Two days are past the limit of one, while the folder named recent was made a moment ago and
    // must survive.
    SetUsed(parent + "/old", 2);

    const QString own = TemplateCache::Folder(parent, keys);
    EXPECT_EQ(own, QDir(parent).filePath(TemplateCache::Key(keys)));
    EXPECT_TRUE(QFileInfo(own).isDir());
    EXPECT_FALSE(QFileInfo::exists(parent + "/old"));
    EXPECT_TRUE(QFileInfo::exists(parent + "/recent/pfPanel.qmlc"));

    // Used again after two days: it is kept, with what it holds, and marked as used now.
    Write(own + "/pfPanel.qmlc", "compiled");
    SetUsed(own, 2);
    EXPECT_EQ(TemplateCache::Folder(parent, keys), own);
    EXPECT_TRUE(QFileInfo::exists(own + "/pfPanel.qmlc"));
    EXPECT_GT(QFileInfo(own).lastModified(), QDateTime::currentDateTime().addSecs(-60));

    // One changed byte gives another key and so another folder. The previous one stays, because
    // the call above marked it as used now.
    Write(keys + "/ui.key", "pfPanel.qml 0a1c\n");
    EXPECT_NE(TemplateCache::Folder(parent, keys), own);
    EXPECT_TRUE(QFileInfo::exists(own + "/pfPanel.qmlc"));
}

// The build writes a line for every embedded template, with the SHA-1 of the bytes that the program holds.
TEST(TemplateCache, EmbeddedKeysNameEveryEmbeddedTemplateByItsBytes) {
    QHash<QString, QString> digests;
    for (QDirIterator files(":/taleon/templatekeys", QDir::Files); files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
            // Splits at the last space, so a name may contain spaces itself: "my panel.qml 0a1b"
            // gives "my panel.qml" and "0a1b".
            digests.insert(line.section(' ', 0, -2), line.section(' ', -1));
        }
    }
    int templates = 0;
    for (QDirIterator files(":/taleon", QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString path = files.next();
        if (!path.endsWith(".qml") && !path.endsWith(".js") && files.fileName() != "qmldir") {
            continue;
        }
        ++templates;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString digest = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
        // The prefix is cut off to match the names in the key files: ":/taleon/ui/pfPanel.qml" is
        // looked up as "ui/pfPanel.qml". A template without a line yields an empty string, which
        // equals no digest.
        EXPECT_EQ(digests.value(path.mid(QString(":/taleon/").size())), digest) << path.toStdString();
    }
    // Without this the test would also pass if the walk found no templates at all.
    EXPECT_GT(templates, 10);
}

} // namespace Taleon

#include "platform/storage/Files.h"
#include "platform/device/Application.h"
#include "platform/storage/DeviceDisk.h"
#include "platform/storage/KeyValueFile.h"
#include "support/FullDisk.h"
#include <QDir>
#include <QTemporaryDir>

namespace Taleon {

namespace {

const QByteArray BEFORE = "{\"before\":\"whole\"}";

struct Writer {
    const char* Name;
    std::function<void(const QString& path, const QByteArray& bytes)> Write;
};

const Writer WRITERS[] = {
    {"WriteAll", Files::WriteAll},
    {"WritePrivate", Files::WritePrivate},
    {"AppendWhole", Files::AppendWhole},
};

/// A data folder of its own, and the disk taken as sound again.
class DeviceFolder : public testing::Test {
protected:
    DeviceFolder() : _before(Application::Options().DataDir) { Application::Options().DataDir = _folder.path(); }
    ~DeviceFolder() override {
        Application::Options().DataDir = _before;
        DeviceDisk::Took();
    }

    QString PathOf(const QString& name) const { return _folder.filePath(name); }
    QStringList Names() const { return QDir(_folder.path()).entryList(QDir::Files | QDir::Hidden); }

private:
    QTemporaryDir _folder;
    QString _before;
};

} // namespace

// On a full disk each writer fails, and leaves the file it was to replace or extend as it was, with nothing beside it;
// the save file of the toolkit alone would have put an empty file in its place.
TEST_F(DeviceFolder, AWriteThatTheDiskRefusesLeavesTheFileBeforeWhole) {
    for (const Writer& writer : WRITERS) {
        SCOPED_TRACE(writer.Name);
        const QString path = PathOf("record.json");
        Files::WriteAll(path, BEFORE);
        {
            const FullDisk full;
            EXPECT_THROW(writer.Write(path, QByteArray(300, 'x')), IOException);
        }
        EXPECT_EQ(Files::ReadAll(path), BEFORE);
        EXPECT_EQ(Names(), QStringList{"record.json"});

        writer.Write(path, "after");
        EXPECT_TRUE(Files::ReadAll(path).endsWith("after"));
    }
}

// A setting that the disk refuses stands in memory, the file keeps the one before, the reader's side hears of it once
// for the whole spell, and the file takes the change once the disk takes any write again.
TEST_F(DeviceFolder, ASettingThatTheDiskRefusesIsKeptAndWrittenOnceThereIsRoom) {
    KeyValueFile settings("settings.json");
    KeyValueFile other("other.json");
    settings.Set("lang", "FI");
    const QByteArray whole = Files::ReadAll(PathOf("settings.json"));
    QStringList told;
    DeviceDisk::OnRefusing().Subscribe(nullptr, [&](const QString& reason) { told.append(reason); });
    {
        const FullDisk full;
        settings.Set("toggleMusic", "0");
        settings.Set("toggleSound", "0");
        other.Set("any", "1");
    }
    DeviceDisk::OnRefusing().Clear();
    EXPECT_EQ(told.size(), 1);
    EXPECT_TRUE(DeviceDisk::IsRefusing());
    EXPECT_EQ(Files::ReadAll(PathOf("settings.json")), whole);
    EXPECT_EQ(settings.Get("toggleSound"), "0");

    // The same value again is written all the same: the file does not hold it yet.
    settings.Set("toggleSound", "0");
    EXPECT_FALSE(DeviceDisk::IsRefusing());
    EXPECT_EQ(KeyValueFile("other.json").Get("any"), "1");
    for (const auto& [key, value] : {std::pair{"lang", "FI"}, {"toggleMusic", "0"}, {"toggleSound", "0"}}) {
        EXPECT_EQ(KeyValueFile("settings.json").Get(key), value) << key;
    }
}

} // namespace Taleon

#include "game/player/service/KeptStore.h"

#include "core/logging/LoggerFactory.h"
#include "platform/device/Application.h"
#include "platform/storage/DeviceDisk.h"
#include "platform/storage/Files.h"
#include <QDir>

namespace Taleon::KeptStore {
namespace {

const auto LOG = LoggerFactory::GetLogger("KeptStore");

/// The files of an earlier build, one for each kind, which held every player's records as texts under their ids.
struct Legacy {
    const char* FileName;
    const char* Kind;
    const char* KeyField;
};
constexpr Legacy LEGACY[] = {{"kept-progress.json", "progress", "bookId"}, {"kept-awards.json", "award", "chapterId"}};
/// Such a file held several records, each written as a text inside it.
constexpr qint64 MAX_LEGACY_BYTES = 2 * MAX_RECORD_BYTES;
/// Room for several saves of a chapter, each many times the size of a usual one.
constexpr int RESERVE_BYTES = 512 << 10;

std::vector<SetAsideKept>& Told() {
    static std::vector<SetAsideKept> setAside;
    return setAside;
}

QString Root() {
    return Application::PersistentDataPath() + "/" + FOLDER;
}

/// Room that the store holds for itself while the disk has it, so that what is read on after the disk has filled up
/// still reaches it: a save written whole needs room for the new file beside the old one.
QString ReservePath() {
    return Root() + "/reserve";
}

/// Made at the start and again once room has been made: on a disk just short of full it would take the room that the
/// records need.
void KeepReserve() {
    if (QFile::exists(ReservePath()) || Files::FreeSpace(Application::PersistentDataPath()) < 4 * RESERVE_BYTES) {
        return;
    }
    try {
        Files::WritePrivate(ReservePath(), QByteArray(RESERVE_BYTES, '\0'));
    } catch (const IOException&) {
        // Not while the disk is this full; the next record written tries again.
    }
}

bool WriteNow(const QString& path, const QByteArray& json) {
    try {
        Files::WritePrivate(path, json);
        DeviceDisk::Took();
        KeepReserve();
        return true;
    } catch (const IOException& failure) {
        LOG->Warn("a kept record could not be written", failure);
        DeviceDisk::Refused(failure);
    }
    if (!QFile::remove(ReservePath())) {
        return false;
    }
    try {
        Files::WritePrivate(path, json);
        LOG->Info("the disk is full: the store's reserve took a record");
        return true;
    } catch (const IOException& failure) {
        LOG->Warn("a kept record could not be written even in the store's reserve", failure);
        return false;
    }
}

/// The records that the disk refused, by path, in the order refused: they stand for their files until it takes them.
/// Those of another data folder are dropped with it.
OrderedMap<QString, QByteArray>& Unwritten() {
    static OrderedMap<QString, QByteArray> records;
    static const bool retries = [] {
        DeviceDisk::OnTakingAgain().Subscribe(nullptr, [] {
            for (const auto& [path, json] : OrderedMap<QString, QByteArray>(records)) {
                if (!path.startsWith(Root() + "/") || WriteNow(path, json)) {
                    records.Remove(path);
                }
            }
        });
        return true;
    }();
    (void)retries;
    return records;
}

QString FolderOf(int playerId) {
    return Root() + "/" + QString::number(playerId);
}

QString PathInStore(const QString& folder, const QString& kind, int key) {
    return folder + "/" + kind + "-" + QString::number(key) + ".json";
}

QString PathOf(int playerId, const QString& kind, int key) {
    return PathInStore(FolderOf(playerId), kind, key);
}

QString FreeAsideName(const QString& path) {
    QString aside = path + ".damaged";
    for (int n = 2; QFile::exists(aside); ++n) {
        aside = path + ".damaged." + QString::number(n);
    }
    return aside;
}

/// Takes the records of an earlier build's file into the store, all of them or none: the file goes once each of its
/// records stands in the store, and stays, for the next try, while the disk refuses one. A record that the store holds
/// already was written since, and is the newer.
void AdoptLegacy(const Legacy& legacy) {
    const QString path = Application::PersistentDataPath() + "/" + legacy.FileName;
    const QFileInfo info(path);
    if (!info.exists()) {
        return;
    }
    if (info.size() > MAX_LEGACY_BYTES) {
        return SetAside(path, SetAsideKept::Reason::TOO_LARGE);
    }
    std::vector<std::pair<QString, QByteArray>> records;
    try {
        const JsonValue players = JsonRules::Parse(Files::ReadAll(path));
        for (const auto& [player, text] : players.items()) {
            for (const JsonValue& record : JsonRules::Parse(QString::fromStdString(text.get<std::string>()))) {
                const QString recordPath =
                    PathInStore(FolderOf(std::stoi(player)), legacy.Kind, record.at(legacy.KeyField).get<int>());
                records.emplace_back(recordPath, JsonRules::Dump(record).toUtf8());
            }
        }
    } catch (const std::exception&) {
        return SetAside(path, SetAsideKept::Reason::DAMAGED);
    }
    std::vector<QString> written;
    for (const auto& [recordPath, json] : records) {
        if (QFile::exists(recordPath) || Unwritten().Contains(recordPath)) {
            continue;
        }
        if (json.size() > MAX_RECORD_BYTES || !WriteNow(recordPath, json)) {
            for (const QString& taken : written) {
                QFile::remove(taken);
            }
            return;
        }
        written.push_back(recordPath);
    }
    QFile::remove(path);
}

} // namespace

void Open() {
    KeepReserve();
}

std::vector<RecordFile> Files(int playerId, const QString& kind) {
    for (const Legacy& legacy : LEGACY) {
        AdoptLegacy(legacy);
    }
    std::vector<RecordFile> files;
    const QString folder = FolderOf(playerId);
    const QString prefix = kind + "-";
    for (const QFileInfo& info : QDir(folder).entryInfoList({prefix + "*.json"}, QDir::Files)) {
        bool isNumber = false;
        const int key = info.completeBaseName().mid(prefix.size()).toInt(&isNumber);
        if (!isNumber) {
            continue;
        }
        if (info.size() > MAX_RECORD_BYTES) {
            SetAside(info.filePath(), SetAsideKept::Reason::TOO_LARGE);
            continue;
        }
        if (Unwritten().Contains(info.filePath())) {
            continue;
        }
        try {
            files.push_back({.Key = key, .Path = info.filePath(), .Bytes = Files::ReadAll(info.filePath())});
        } catch (const IOException& failure) {
            LOG->Warn("a kept record could not be read", failure);
        }
    }
    for (const auto& [path, json] : Unwritten()) {
        const QFileInfo info(path);
        if (info.path() == folder && info.fileName().startsWith(prefix)) {
            files.push_back({.Key = info.completeBaseName().mid(prefix.size()).toInt(), .Path = path, .Bytes = json});
        }
    }
    std::ranges::sort(files, {}, &RecordFile::Key);
    return files;
}

bool Write(int playerId, const QString& kind, int key, const QByteArray& json) {
    if (json.size() > MAX_RECORD_BYTES) {
        LOG->Warn(QString("a %1 of %2 bytes is larger than the device keeps").arg(kind).arg(json.size()));
        return false;
    }
    const QString path = PathOf(playerId, kind, key);
    // Out of the line first: a write taken sends the line to the disk, and the older record must not follow this one.
    Unwritten().Remove(path);
    if (!WriteNow(path, json)) {
        Unwritten().Set(path, json);
    }
    return true;
}

void Forget(int playerId, const QString& kind, int key) {
    const QString path = PathOf(playerId, kind, key);
    Unwritten().Remove(path);
    QFile::remove(path);
}

bool IsWritten(int playerId, const QString& kind, int key) {
    const QString path = PathOf(playerId, kind, key);
    return !Unwritten().Contains(path) && QFile::exists(path);
}

void SetAside(const QString& path, SetAsideKept::Reason why) {
    const QString aside = FreeAsideName(path);
    const qint64 size = QFileInfo(path).size();
    if (!QFile::rename(path, aside)) {
        LOG->Warn("a damaged kept record could not be set aside: " + path);
        return;
    }
    LOG->Warn(QString("a kept record that could not be read (%1) is set aside as %2").arg(EnumName(why), aside));
    static const QRegularExpression RECORD_NAME(R"(^(\w+)-(\d+)\.json$)");
    const QRegularExpressionMatch record = RECORD_NAME.match(QFileInfo(path).fileName());
    Told().push_back({.Why = why,
                      .Size = size,
                      .KeptAs = aside,
                      .Kind = record.captured(1),
                      .Key = record.hasMatch() ? record.captured(2).toInt() : 0});
}

std::vector<SetAsideKept> TakeSetAside() {
    return std::exchange(Told(), {});
}

void LoseUnwritten() {
    Unwritten().Clear();
}

} // namespace Taleon::KeptStore

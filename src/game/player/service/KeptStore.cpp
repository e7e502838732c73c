#include "game/player/service/KeptStore.h"

#include "core/logging/LoggerFactory.h"
#include "platform/device/Application.h"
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

std::vector<SetAsideKept>& Told() {
    static std::vector<SetAsideKept> setAside;
    return setAside;
}

QString Root() {
    return Application::PersistentDataPath() + "/" + FOLDER;
}

QString FolderOf(int playerId) {
    return Root() + "/" + QString::number(playerId);
}

QString PathOf(int playerId, const QString& kind, int key) {
    return FolderOf(playerId) + "/" + kind + "-" + QString::number(key) + ".json";
}

QString FreeAsideName(const QString& path) {
    QString aside = path + ".damaged";
    for (int n = 2; QFile::exists(aside); ++n) {
        aside = path + ".damaged." + QString::number(n);
    }
    return aside;
}

void AdoptLegacy(const Legacy& legacy) {
    const QString path = Application::PersistentDataPath() + "/" + legacy.FileName;
    const QFileInfo info(path);
    if (!info.exists()) {
        return;
    }
    if (info.size() > MAX_LEGACY_BYTES) {
        return SetAside(path, SetAsideKept::Reason::TOO_LARGE);
    }
    try {
        const JsonValue players = JsonRules::Parse(Files::ReadAll(path));
        for (const auto& [player, text] : players.items()) {
            for (const JsonValue& record : JsonRules::Parse(QString::fromStdString(text.get<std::string>()))) {
                const QByteArray json = JsonRules::Dump(record).toUtf8();
                Write(std::stoi(player), legacy.Kind, record.at(legacy.KeyField).get<int>(), json);
            }
        }
    } catch (const std::exception&) {
        return SetAside(path, SetAsideKept::Reason::DAMAGED);
    }
    QFile::remove(path);
}

} // namespace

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
        try {
            files.push_back({.Key = key, .Path = info.filePath(), .Bytes = Files::ReadAll(info.filePath())});
        } catch (const IOException& failure) {
            LOG->Warn("a kept record could not be read", failure);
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
    try {
        Files::WritePrivate(PathOf(playerId, kind, key), json);
        return true;
    } catch (const IOException& failure) {
        LOG->Warn("a kept record could not be written", failure);
        return false;
    }
}

void Forget(int playerId, const QString& kind, int key) {
    QFile::remove(PathOf(playerId, kind, key));
}

void SetAside(const QString& path, SetAsideKept::Reason why) {
    const QString aside = FreeAsideName(path);
    const qint64 size = QFileInfo(path).size();
    if (!QFile::rename(path, aside)) {
        LOG->Warn("a damaged kept record could not be set aside: " + path);
        return;
    }
    LOG->Warn(QString("a kept record that could not be read (%1) is set aside as %2").arg(EnumName(why), aside));
    Told().push_back({.Why = why, .Size = size, .KeptAs = aside});
}

std::vector<SetAsideKept> TakeSetAside() {
    return std::exchange(Told(), {});
}

} // namespace Taleon::KeptStore

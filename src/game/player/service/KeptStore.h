#pragma once

#include "platform/json/Json.h"

namespace Taleon {

/// A file of the kept store that could not be read, and where it lies now, whole.
struct SetAsideKept {
    enum class Reason {
        /// Cut short, garbled, or of another shape than its kind's records.
        DAMAGED,
        /// Larger than any record that the store keeps: never read.
        TOO_LARGE,
    };

    Reason Why = Reason::DAMAGED;
    qint64 Size = 0;
    QString KeptAs;
    /// What it held, as its name tells: its kind and key, or none for an earlier build's file of many records.
    QString Kind;
    int Key = 0;
};

ENUM_TABLE(SetAsideKept::Reason, DAMAGED, TOO_LARGE)

/// What waits on this device for the server, one store a player: the saves that the server has not taken and the
/// awards not collected yet. Each record is a file of its own, "kept/<player id>/<kind>-<key>.json" in the data folder,
/// written whole, so that a record is read and written alone and a damaged one costs no other. A record larger than
/// `MAX_RECORD_BYTES` is not kept, and a file larger is never read. A file that cannot be read is set aside beside
/// itself ("<name>.damaged", then ".damaged.2" and on) and waits in `TakeSetAside` to be told. A record that the disk
/// refuses leaves the file before it whole; it stands for that file in memory, and is written once the disk takes a
/// write again.
namespace KeptStore {

/// A story state as large as the server takes (4 MB), with room for the rest of its record.
constexpr qint64 MAX_RECORD_BYTES = qint64{5} << 20;
constexpr auto FOLDER = "kept";

struct RecordFile {
    int Key = 0;
    QString Path;
    QByteArray Bytes;
};

/// Makes the room that the store holds for itself, where the disk has it: at every start, so that the reading of a
/// device that has never kept a record, or that used that room before its last close, still finds it once the disk
/// fills up.
void Open();
/// The player's records of a kind, by key; those too large are set aside unread.
std::vector<RecordFile> Files(int playerId, const QString& kind);
/// False, with a warning, where the record is too large to keep.
bool Write(int playerId, const QString& kind, int key, const QByteArray& json);
void Forget(int playerId, const QString& kind, int key);
/// The record is on the disk as last written: not one that waits in memory for the disk to take it.
bool IsWritten(int playerId, const QString& kind, int key);
void SetAside(const QString& path, SetAsideKept::Reason why);
/// The files set aside since the last call.
std::vector<SetAsideKept> TakeSetAside();
/// Drops the records that wait in memory for the disk, as a program that is killed loses them.
void LoseUnwritten();

template <class T>
std::vector<T> All(int playerId, const QString& kind) {
    std::vector<T> records;
    for (const RecordFile& file : Files(playerId, kind)) {
        try {
            records.push_back(JsonRules::FromValue<T>(JsonRules::Parse(file.Bytes)));
        } catch (const JsonException&) {
            SetAside(file.Path, SetAsideKept::Reason::DAMAGED);
        }
    }
    return records;
}

template <class T>
bool Keep(int playerId, const QString& kind, int key, const T& record) {
    return Write(playerId, kind, key, JsonRules::Dump(JsonRules::ToValue(record)).toUtf8());
}

} // namespace KeptStore

} // namespace Taleon

#pragma once

#include "platform/json/Json.h"

namespace Taleon {

/// A JSON object of texts in the data folder, written whole at every change. A damaged file reads as empty. A change
/// that the disk refuses is kept in memory and written again at the next change, or once the disk takes a write.
class KeyValueFile {
public:
    explicit KeyValueFile(QString fileName) : _fileName(std::move(fileName)) {}
    ~KeyValueFile();
    KeyValueFile(const KeyValueFile&) = delete;
    KeyValueFile& operator=(const KeyValueFile&) = delete;

    std::optional<QString> Get(const QString& key);
    /// No value removes the key.
    void Set(const QString& key, const std::optional<QString>& value);
    void Clear();
    /// Writes a change that the disk refused, if there is one.
    void SaveIfUnsaved();

private:
    JsonValue& Values();
    void Save();
    void SetUnsaved(bool unsaved);

    QString _fileName;
    QString _loadedPath;
    JsonValue _values;
    bool _unsaved = false;
};

} // namespace Taleon

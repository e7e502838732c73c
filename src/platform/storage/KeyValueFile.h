#pragma once

#include "platform/json/Json.h"

namespace Taleon {

/// A JSON object of texts in the data folder, written at every change. A damaged file reads as empty, and a change that
/// cannot be written is kept in memory with a warning.
class KeyValueFile {
public:
    explicit KeyValueFile(QString fileName) : _fileName(std::move(fileName)) {}

    std::optional<QString> Get(const QString& key);
    /// No value removes the key.
    void Set(const QString& key, const std::optional<QString>& value);
    void Clear();

private:
    JsonValue& Values();
    void Save();

    QString _fileName;
    QString _loadedPath;
    JsonValue _values;
};

} // namespace Taleon

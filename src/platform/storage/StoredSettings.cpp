/*
 * Keeps settings of all types as texts in one file: numbers are turned into text when set and
 * parsed again when read.
 */
#include "platform/storage/StoredSettings.h"

#include "platform/storage/KeyValueFile.h"

namespace Taleon {

namespace StoredSettings {
namespace {

// Constructing it touches no disk; the data folder is looked up at the first access.
KeyValueFile file("settings.json");

} // namespace

bool HasKey(const QString& key) {
    return file.Get(key).has_value();
}

QString GetString(const QString& key, const QString& fallback) {
    return file.Get(key).value_or(fallback);
}

// A stored text that does not parse as an integer gives the fallback, with no error.
int GetInt(const QString& key, int fallback) {
    return Numbers::TryParseInt(GetString(key)).value_or(fallback);
}

float GetFloat(const QString& key, float fallback) {
    return Numbers::TryParseFloat(GetString(key)).value_or(fallback);
}

void SetString(const QString& key, const QString& value) {
    file.Set(key, value);
}

void SetInt(const QString& key, int value) {
    file.Set(key, Numbers::ToText(value));
}

void SetFloat(const QString& key, float value) {
    file.Set(key, Numbers::ToText(value));
}

void DeleteKey(const QString& key) {
    file.Set(key, std::nullopt);
}

void DeleteAll() {
    file.Clear();
}

} // namespace StoredSettings

} // namespace Taleon

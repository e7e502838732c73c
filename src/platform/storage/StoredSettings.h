#pragma once

#include <QString>

namespace Taleon {

/// The device's key-value settings. Every change is saved at once. Secrets belong in ProtectedStorage.
namespace StoredSettings {

bool HasKey(const QString& key);
QString GetString(const QString& key, const QString& fallback = {});
int GetInt(const QString& key, int fallback = 0);
float GetFloat(const QString& key, float fallback = 0);
void SetString(const QString& key, const QString& value);
void SetInt(const QString& key, int value);
void SetFloat(const QString& key, float value);
void DeleteKey(const QString& key);
void DeleteAll();

} // namespace StoredSettings

} // namespace Taleon

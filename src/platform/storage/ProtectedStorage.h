#pragma once

#include <QString>
#include <optional>

namespace Taleon {

/// Passwords and tokens, one text a key: in the system's key store, or where none answers in an owner-only file.
namespace ProtectedStorage {

std::optional<QString> Get(const QString& key);
void Set(const QString& key, const QString& value);
void Delete(const QString& key);
void DeleteAll();

} // namespace ProtectedStorage

} // namespace Taleon

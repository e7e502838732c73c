/*
 * Routes each read, write and removal of a stored text to either the protected storage or the
 * plain settings, as the caller's `PrefsStore` says.
 */
#include "core/repository/LocalPrefsRepository.h"

#include "platform/storage/ProtectedStorage.h"
#include "platform/storage/StoredSettings.h"

namespace Taleon::StoredModel {

std::optional<QString> ReadText(PrefsStore store, const QString& key) {
    if (store == PrefsStore::PROTECTED) {
        return ProtectedStorage::Get(key);
    }
    // Asking for the key first keeps a stored empty text apart from a missing one, a difference
    // that `LocalPrefsRepository::Exists` reports.
    return StoredSettings::HasKey(key) ? std::optional(StoredSettings::GetString(key)) : std::nullopt;
}

void WriteText(PrefsStore store, const QString& key, const QString& text) {
    if (store == PrefsStore::PROTECTED) {
        ProtectedStorage::Set(key, text);
    } else {
        StoredSettings::SetString(key, text);
    }
}

void Delete(PrefsStore store, const QString& key) {
    if (store == PrefsStore::PROTECTED) {
        ProtectedStorage::Delete(key);
    } else {
        StoredSettings::DeleteKey(key);
    }
}

} // namespace Taleon::StoredModel

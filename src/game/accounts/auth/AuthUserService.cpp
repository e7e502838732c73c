#include "game/accounts/auth/AuthUserService.h"

namespace Taleon {

Ref<AuthUser> AuthUserRepository::Get() const {
    if (const std::optional<QString> legacy = StoredModel::ReadText(PrefsStore::SETTINGS, REPOSITORY_KEY)) {
        if (!StoredModel::ReadText(PrefsStore::PROTECTED, REPOSITORY_KEY)) {
            StoredModel::WriteText(PrefsStore::PROTECTED, REPOSITORY_KEY, *legacy);
        }
        StoredModel::Delete(PrefsStore::SETTINGS, REPOSITORY_KEY);
    }
    return LocalPrefsSingleRepository::Get();
}

} // namespace Taleon

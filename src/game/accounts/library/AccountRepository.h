#pragma once

#include "core/repository/LocalPrefsRepository.h"
#include "game/base/model/Account.h"

namespace Taleon {

/// The stored list of the providers that are bound to the player. A missing list counts as empty.
class AccountRepository : public LocalPrefsSingleRepository<std::vector<AccountType>> {
public:
    static constexpr auto REPOSITORY_KEY = "accountTypes";

    AccountRepository() : LocalPrefsSingleRepository(REPOSITORY_KEY) {}

    std::vector<AccountType> Types() const;
    void SetTypes(std::vector<AccountType> types);
    bool Contains(AccountType type) const;
    void AddAccount(AccountType type);
    void RemoveAccount(AccountType type);
};

} // namespace Taleon

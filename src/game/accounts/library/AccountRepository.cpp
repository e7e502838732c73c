/*
 * Edits the stored list by reading a copy, changing it and writing the whole list back.
 */
#include "game/accounts/library/AccountRepository.h"

namespace Taleon {

std::vector<AccountType> AccountRepository::Types() const {
    const auto stored = Get();
    return stored ? *stored : std::vector<AccountType>();
}

void AccountRepository::SetTypes(std::vector<AccountType> types) {
    Set(New<std::vector<AccountType>>(std::move(types)));
}

bool AccountRepository::Contains(AccountType type) const {
    return std::ranges::count(Types(), type) > 0;
}

void AccountRepository::AddAccount(AccountType type) {
    // Keeps each type in the list at most once; adding a bound one writes nothing.
    if (!Contains(type)) {
        std::vector<AccountType> types = Types();
        types.push_back(type);
        SetTypes(std::move(types));
    }
}

void AccountRepository::RemoveAccount(AccountType type) {
    std::vector<AccountType> types = Types();
    // Writes only when something was removed, so an unknown type does not create a missing list.
    if (std::erase(types, type) > 0) {
        SetTypes(std::move(types));
    }
}

} // namespace Taleon

#include "game/AccountTable.h"

#include "base/Database.h"
#include "base/Text.h"

namespace Taleon::Standin {

std::optional<int> AccountTable::OwnerOf(const Account& account) {
    const auto owner = _database.Value("SELECT player FROM accounts WHERE type = ? AND login = ?",
                                       {static_cast<int>(account.Type), account.Login});
    return owner ? ParseInt(*owner) : std::nullopt;
}

std::vector<AccountType> AccountTable::TypesOf(int playerId) {
    std::vector<AccountType> types;
    for (const Database::Row& row :
         _database.Run("SELECT type FROM accounts WHERE player = ? ORDER BY type", {playerId})) {
        types.push_back(static_cast<AccountType>(std::stoi(row[0])));
    }
    return types;
}

bool AccountTable::Has(int playerId, AccountType type) {
    return std::ranges::count(TypesOf(playerId), type) > 0;
}

void AccountTable::Bind(int playerId, const Account& account) {
    Unbind(playerId, account.Type);
    _database.Run("REPLACE INTO accounts VALUES (?, ?, ?)", {static_cast<int>(account.Type), account.Login, playerId});
}

void AccountTable::Unbind(int playerId, AccountType type) {
    _database.Run("DELETE FROM accounts WHERE player = ? AND type = ?", {playerId, static_cast<int>(type)});
}

void AccountTable::UnbindAll(int playerId) {
    _database.Run("DELETE FROM accounts WHERE player = ?", {playerId});
    _database.Run("DELETE FROM secrets WHERE player = ? AND kind = ?",
                  {playerId, static_cast<int>(SecretKind::PASSWORD)});
}

void HeldSecrets::Add(SecretKind kind, const std::string& hash, SecretOwner owner) {
    const std::lock_guard lock(_mutex);
    if (_secrets.insert_or_assign({kind, hash}, owner).second) {
        _order.emplace_back(kind, hash);
    }
    if (_order.size() > MOST) {
        _secrets.erase(_order.front());
        _order.pop_front();
    }
}

std::optional<SecretOwner> HeldSecrets::Find(SecretKind kind, const std::string& hash) const {
    const std::lock_guard lock(_mutex);
    const auto found = _secrets.find({kind, hash});
    return found == _secrets.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> HeldSecrets::PasswordsOf(int playerId) const {
    const std::lock_guard lock(_mutex);
    std::vector<std::string> hashes;
    for (const auto& [key, owner] : _secrets) {
        if (key.first == SecretKind::PASSWORD && owner.PlayerId == playerId) {
            hashes.push_back(key.second);
        }
    }
    return hashes;
}

void AccountTable::AddSecret(SecretKind kind, const std::string& secret, SecretOwner owner) {
    // Tokens are random and long, so a plain hash finds them; a password gets a salt.
    const std::string hash = kind == SecretKind::PASSWORD ? SaltedHash(secret) : Sha256Hex(secret);
    if (_holding) {
        _held.Add(kind, hash, owner);
        return;
    }
    _wroteSecrets = true;
    _database.Run("REPLACE INTO secrets VALUES (?, ?, ?, ?)",
                  {static_cast<int>(kind), hash, owner.PlayerId, owner.Expires});
}

bool AccountTable::HasPassword(int playerId, const std::string& password) {
    const auto rows = _database.Run("SELECT hash FROM secrets WHERE kind = ? AND player = ?",
                                    {static_cast<int>(SecretKind::PASSWORD), playerId});
    return std::ranges::any_of(rows, [&](const Database::Row& row) { return MatchesSaltedHash(password, row[0]); }) ||
           std::ranges::any_of(_held.PasswordsOf(playerId),
                               [&](const std::string& hash) { return MatchesSaltedHash(password, hash); });
}

std::string AccountTable::IssueSecret(SecretKind kind, SecretOwner owner) {
    std::string secret = RandomSecret();
    AddSecret(kind, secret, owner);
    return secret;
}

std::optional<SecretOwner> AccountTable::FindSecret(SecretKind kind, const std::string& secret) {
    const std::string hash = Sha256Hex(secret);
    const auto rows = _database.Run("SELECT player, expires FROM secrets WHERE kind = ? AND hash = ?",
                                    {static_cast<int>(kind), hash});
    if (rows.empty()) {
        return _held.Find(kind, hash);
    }
    return SecretOwner{std::stoi(rows[0][0]), std::stoll(rows[0][1])};
}

} // namespace Taleon::Standin

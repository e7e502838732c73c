#pragma once

#include "base/Record.h"

#include <optional>
#include <vector>

namespace Taleon::Standin {

class Database;

enum class AccountType { FAKE, DEVICE, GOOGLE_PLAY_GAMES, APPLE_GAME_CENTER, FACEBOOK, VK, APPLE, GOOGLE };

/// An account at a sign-in provider, or a device.
struct Account {
    AccountType Type;
    std::string Login;
};

/// The editor's tokens name editor users, never players, so neither API takes the other's.
enum class SecretKind { PASSWORD, ACCESS_TOKEN, REFRESH_TOKEN, EDITOR_ACCESS_TOKEN, EDITOR_REFRESH_TOKEN };

struct SecretOwner {
    int PlayerId;
    Seconds Expires;
};

/// Which player owns which account, and the players' passwords and tokens. Only hashes of those are kept, passwords
/// with a salt of their own, so every sign-in through a provider is given a password of its own.
class AccountTable {
public:
    explicit AccountTable(Database& database) : _database(database) {}

    std::optional<int> OwnerOf(const Account& account);
    std::vector<AccountType> TypesOf(int playerId);
    bool Has(int playerId, AccountType type);

    /// Takes the account from its former owner, and replaces the player's account of that type.
    void Bind(int playerId, const Account& account);
    void Unbind(int playerId, AccountType type);

    /// Leaves the player without accounts and passwords, so that nobody can sign in as them again.
    void UnbindAll(int playerId);

    void AddSecret(SecretKind kind, const std::string& secret, SecretOwner owner);
    std::string IssueSecret(SecretKind kind, SecretOwner owner);
    /// Not for passwords, whose hashes are salted: see HasPassword.
    std::optional<SecretOwner> FindSecret(SecretKind kind, const std::string& secret);
    bool HasPassword(int playerId, const std::string& password);

private:
    Database& _database;
};

} // namespace Taleon::Standin

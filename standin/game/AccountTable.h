#pragma once

#include "base/Record.h"

#include <deque>
#include <map>
#include <mutex>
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

/// Tokens and a device's passwords issued while the disk was full, kept in memory so that their users can sign in and
/// read until the server stops. The oldest go first beyond a bound.
class HeldSecrets {
public:
    static constexpr std::size_t MOST = 100'000;

    void Add(SecretKind kind, const std::string& hash, SecretOwner owner);
    std::optional<SecretOwner> Find(SecretKind kind, const std::string& hash) const;
    /// The salted hashes of the passwords held for the player.
    std::vector<std::string> PasswordsOf(int playerId) const;

private:
    using Key = std::pair<SecretKind, std::string>;

    mutable std::mutex _mutex;
    std::map<Key, SecretOwner> _secrets;
    std::deque<Key> _order;
};

/// Which player owns which account, and the players' passwords and tokens. Only hashes of those are kept, passwords
/// with a salt of their own, so every sign-in through a provider is given a password of its own.
class AccountTable {
public:
    AccountTable(Database& database, HeldSecrets& held) : _database(database), _held(held) {}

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

    /// From now on, secrets are kept in memory instead of the database, which has no room for them.
    void HoldSecrets() { _holding = true; }
    /// Whether a secret has gone into the database since the table was made.
    bool WroteSecrets() const { return _wroteSecrets; }

private:
    Database& _database;
    HeldSecrets& _held;
    bool _holding = false;
    bool _wroteSecrets = false;
};

} // namespace Taleon::Standin

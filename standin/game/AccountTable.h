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

/// The kinds of the two tokens of a pair: an access token that opens the paths, and a refresh token that renews it.
struct PairKinds {
    SecretKind Access;
    SecretKind Refresh;
};

constexpr PairKinds PLAYER_TOKENS{.Access = SecretKind::ACCESS_TOKEN, .Refresh = SecretKind::REFRESH_TOKEN};
constexpr PairKinds EDITOR_TOKENS{.Access = SecretKind::EDITOR_ACCESS_TOKEN,
                                  .Refresh = SecretKind::EDITOR_REFRESH_TOKEN};

struct IssuedPair {
    std::string AccessToken;
    std::string RefreshToken;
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
///
/// What a client holds is kept as long as it may use it, and no longer, so that sign-ins do not grow the table for
/// ever: a refresh token goes once it has been renewed (and a resend of the renewal can no longer come), and an access
/// token once it has expired and its refresh token is gone, since the client of a pair whose access token has expired
/// renews it. A refresh token that has expired goes too, with the access token of its pair once that has expired. An
/// owner keeps the newest MOST_PAIRS pairs that a client may still use, the oldest going whole beyond them, so that a
/// sign-in costs the same however many came before it: a sign-in on one device ends no session of another that is
/// among the newest.
class AccountTable {
public:
    /// A player's passwords: one for each sign-in through a provider or device, a transfer to another device sharing
    /// it.
    static constexpr int MOST_PASSWORDS = 32;
    /// An owner's token pairs: as many devices as passwords stay signed in.
    static constexpr int MOST_PAIRS = 32;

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
    /// A secret that is kept until the table is cleared: a token of tests, which lasts as long as it says.
    std::string IssueSecret(SecretKind kind, SecretOwner owner);
    /// A new password for a sign-in; the oldest beyond the newest MOST_PASSWORDS of the player go, but for a password
    /// of the configuration.
    std::string IssuePassword(int playerId);
    /// A new pair for the owner; the owner's tokens that no client can use any more go, and its oldest pairs beyond
    /// the newest MOST_PAIRS.
    IssuedPair IssuePair(PairKinds kinds, int ownerId, Seconds accessEnd, Seconds refreshEnd, Seconds now);
    /// The owner of a refresh token that renews its pair, which the caller then issues: its client holds the new pair,
    /// and the token renews again only while the client may be sending the renewal again for a lost answer. The pair's
    /// access token goes once it has expired and the refresh token is gone. An unknown token, and a renewed one past
    /// that while, throws error 102, after which the client signs in again; one that has expired, 104.
    SecretOwner Renew(SecretKind kind, const std::string& refreshToken, Seconds now);
    /// Not for passwords, whose hashes are salted: see HasPassword.
    std::optional<SecretOwner> FindSecret(SecretKind kind, const std::string& secret);
    bool HasPassword(int playerId, const std::string& password);

    /// From now on, secrets are kept in memory instead of the database, which has no room for them.
    void HoldSecrets() { _holding = true; }
    /// Whether a secret has gone into the database since the table was made.
    bool WroteSecrets() const { return _wroteSecrets; }

private:
    /// `origin` is where the secret comes from: for a token, the hash of the refresh token issued with it.
    void Keep(SecretKind kind, const std::string& hash, SecretOwner owner, const std::string& origin);
    /// Lets go of the owner's tokens of a pair's kinds that no client can use any more.
    void LetUnusableGo(PairKinds kinds, int ownerId, Seconds now);
    /// Lets go of the owner's oldest pairs of the kinds beyond the newest MOST_PAIRS, both tokens of each.
    void KeepNewestPairs(PairKinds kinds, int ownerId);
    /// Lets go of the player's oldest passwords issued at sign-ins beyond the newest MOST_PASSWORDS.
    void KeepNewestPasswords(int playerId);

    Database& _database;
    HeldSecrets& _held;
    bool _holding = false;
    bool _wroteSecrets = false;
};

} // namespace Taleon::Standin

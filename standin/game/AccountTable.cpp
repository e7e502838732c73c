#include "game/AccountTable.h"

#include "base/ApiError.h"
#include "base/Database.h"
#include "base/Text.h"

namespace Taleon::Standin {
namespace {

/// The origin of a password issued at a sign-in. One of the configuration has none, and stays.
const std::string SIGN_IN = "sign-in";
/// The origin of a refresh token that has been renewed.
const std::string RENEWED = "renewed";
/// How long a client may send a renewal again whose answer it lost: 30 tries of 30 s.
constexpr Seconds RESENDS_S = 15 * 60;

} // namespace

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
    Keep(kind, kind == SecretKind::PASSWORD ? SaltedHash(secret) : Sha256Hex(secret), owner, "");
}

void AccountTable::Keep(SecretKind kind, const std::string& hash, SecretOwner owner, const std::string& origin) {
    if (_holding) {
        _held.Add(kind, hash, owner);
        return;
    }
    _wroteSecrets = true;
    _database.Run("REPLACE INTO secrets (kind, hash, player, expires, origin) VALUES (?, ?, ?, ?, ?)",
                  {static_cast<int>(kind), hash, owner.PlayerId, owner.Expires, origin});
}

IssuedPair AccountTable::IssuePair(PairKinds kinds, int ownerId, Seconds accessEnd, Seconds refreshEnd, Seconds now) {
    IssuedPair issued{.AccessToken = RandomSecret(), .RefreshToken = RandomSecret()};
    // Each token of the pair names its refresh token as its origin.
    const std::string pair = Sha256Hex(issued.RefreshToken);
    Keep(kinds.Access, Sha256Hex(issued.AccessToken), {ownerId, accessEnd}, pair);
    Keep(kinds.Refresh, pair, {ownerId, refreshEnd}, pair);
    LetUnusableGo(kinds, ownerId, now);
    if (!_holding) {
        KeepNewestPairs(kinds, ownerId);
    }
    return issued;
}

SecretOwner AccountTable::Renew(SecretKind kind, const std::string& refreshToken, Seconds now) {
    const std::string hash = Sha256Hex(refreshToken);
    const auto rows = _database.Run("SELECT player, expires, origin FROM secrets WHERE kind = ? AND hash = ?",
                                    {static_cast<int>(kind), hash});
    const std::optional<SecretOwner> owner =
        rows.empty() ? _held.Find(kind, hash) : SecretOwner{std::stoi(rows[0][0]), std::stoll(rows[0][1])};
    // A renewed token that its client may no longer be sending again is no longer its client's: the client holds a
    // newer pair, or lost it and signs in again, as for a token that the server does not know.
    if (!owner || (owner->Expires < now && !rows.empty() && rows[0][2] == RENEWED)) {
        throw ApiError(ErrorCode::INVALID_REFRESH_TOKEN, "invalid refresh token");
    }
    if (owner->Expires < now) {
        throw ApiError(ErrorCode::REFRESH_TOKEN_EXPIRED, "refresh token expired");
    }
    // A full disk keeps what is stored as it is.
    if (!_holding) {
        _database.Run("UPDATE secrets SET expires = min(expires, ?), origin = ? WHERE kind = ? AND hash = ?",
                      {now + RESENDS_S, RENEWED, static_cast<int>(kind), hash});
    }
    return *owner;
}

void AccountTable::LetUnusableGo(PairKinds kinds, int ownerId, Seconds now) {
    if (_holding) {
        return;
    }
    // A refresh token renews nothing once it has expired, and a renewed one lasts only while its renewal may be sent
    // again. Tokens that a client may still use all stay, however many devices share the login.
    _database.Run("DELETE FROM secrets WHERE player = ? AND kind = ? AND expires < ?",
                  {ownerId, static_cast<int>(kinds.Refresh), now});
    // An access token of an earlier version names no pair, so whether its client may renew it is unknown: it stays.
    _database.Run("DELETE FROM secrets WHERE player = ?1 AND kind = ?2 AND expires < ?3 AND origin <> '' AND NOT "
                  "EXISTS (SELECT 1 FROM secrets AS refresh WHERE refresh.kind = ?4 AND refresh.hash = secrets.origin "
                  "AND refresh.player = ?1)",
                  {ownerId, static_cast<int>(kinds.Access), now, static_cast<int>(kinds.Refresh)});
}

void AccountTable::KeepNewestPairs(PairKinds kinds, int ownerId) {
    // Rows are numbered as they are written, and a renewal rewrites none: the refresh tokens beyond the newest go, and
    // the access tokens that name them as their pair's.
    _database.Run(
        "WITH oldest AS (SELECT hash FROM secrets WHERE player = ?1 AND kind = ?3 ORDER BY rowid DESC LIMIT -1 "
        "OFFSET ?4) DELETE FROM secrets WHERE player = ?1 AND ((kind = ?3 AND hash IN oldest) OR (kind = ?2 "
        "AND origin IN oldest))",
        {ownerId, static_cast<int>(kinds.Access), static_cast<int>(kinds.Refresh), MOST_PAIRS});
}

void AccountTable::KeepNewestPasswords(int playerId) {
    // Rows are numbered as they are written, and no secret is written twice. A password of the configuration stays.
    _database.Run("DELETE FROM secrets WHERE player = ?1 AND kind = ?2 AND origin <> '' AND rowid NOT IN (SELECT rowid "
                  "FROM secrets WHERE player = ?1 AND kind = ?2 AND origin <> '' ORDER BY rowid DESC LIMIT ?3)",
                  {playerId, static_cast<int>(SecretKind::PASSWORD), MOST_PASSWORDS});
}

bool AccountTable::HasPassword(int playerId, const std::string& password) {
    // The primary key would serve too, by reading every player's passwords.
    const auto rows =
        _database.Run("SELECT hash FROM secrets INDEXED BY secretsOfPlayers WHERE player = ? AND kind = ?",
                      {playerId, static_cast<int>(SecretKind::PASSWORD)});
    return std::ranges::any_of(rows, [&](const Database::Row& row) { return MatchesSaltedHash(password, row[0]); }) ||
           std::ranges::any_of(_held.PasswordsOf(playerId),
                               [&](const std::string& hash) { return MatchesSaltedHash(password, hash); });
}

std::string AccountTable::IssuePassword(int playerId) {
    std::string password = RandomSecret();
    Keep(SecretKind::PASSWORD, SaltedHash(password), {playerId, 0}, SIGN_IN);
    if (!_holding) {
        KeepNewestPasswords(playerId);
    }
    return password;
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

#pragma once

#include "game/Call.h"

#include <functional>

namespace Taleon::Standin {

/// The answers of the requests that carry a "Request-Id", kept so that a client which resends a request after
/// losing its answer gets the first answer, and the server does not act twice. They are kept in the database, in the
/// transaction of what the request changed: a server killed after acting and started again still knows the answer.
///
/// Each caller's answers are its own: its own newer requests push its oldest out, and nobody else's do while they
/// are within its share and younger than `KEPT_FOR`, by which time every resend of our clients has come. The store
/// has a bound in all; past it, the answers that go are the oldest of those that are older or beyond their callers'
/// shares, and where none is left, the request is refused until one is (503, with the wait).
namespace Replays {

/// Longer than a client of ours resends a request: 30 tries, each of at most 30 s and a wait of at most 60 s.
constexpr Seconds KEPT_FOR = 3600;
/// A caller's own: its newest answers, the newest whatever its size.
constexpr int CALLER_KEEPS = 64;
constexpr std::int64_t CALLER_KEEPS_BYTES = std::int64_t{16} << 20;
/// Of those, what no other caller's requests take before `KEPT_FOR` has passed.
constexpr int CALLER_SHARE = 16;
constexpr std::int64_t CALLER_SHARE_BYTES = std::int64_t{1} << 20;
/// The whole store.
constexpr int KEPT = 65536;
constexpr std::int64_t KEPT_BYTES = std::int64_t{256} << 20;

void CreateTable(Database& database);

/// The caller that a key is kept for: a player, or a user of the editor.
std::string PlayerOwner(int playerId);
std::string EditorOwner(int userId);

/// Inside the request's transaction: the kept answer of the key, or else `act`'s. It is kept when the request changed
/// something; a read is as harmless to serve again as it is to resend. A refusal rolls back, so its resend is served
/// afresh. A key names one request: sent again with another body, it is refused, and nothing is done. Throws
/// `NoRoomNow` where the store has no room for the answer, which rolls the request back too.
Json Serve(Call& call, const std::string& owner, const std::string& key, const std::string& bodyHash,
           const std::function<Json()>& act);

/// What tells one request's body from another's: its hash, taken before the body is let go.
std::string BodyHash(std::string_view body);

} // namespace Replays

} // namespace Taleon::Standin

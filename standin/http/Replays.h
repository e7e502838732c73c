#pragma once

#include "game/Call.h"

#include <functional>

namespace Taleon::Standin {

/// The answers of the requests that carry a "Request-Id", kept so that a client which resends a request after
/// losing its answer gets the first answer, and the server does not act twice. They are kept in the database, in the
/// transaction of what the request changed: a server killed after acting and started again still knows the answer.
namespace Replays {

/// Enough for every request that a client may still resend; the oldest go first.
constexpr int KEPT = 1024;
constexpr std::int64_t KEPT_BYTES = std::int64_t{16} << 20;

void CreateTable(Database& database);

/// Inside the request's transaction: the kept answer of the key, or else `act`'s. It is kept when the request changed
/// something; a read is as harmless to serve again as it is to resend. A refusal rolls back, so its resend is served
/// afresh. A key names one request: sent again with another body, it is refused, and nothing is done.
Json Serve(Call& call, const std::string& key, const std::string& bodyHash, const std::function<Json()>& act);

/// What tells one request's body from another's: its hash, taken before the body is let go.
std::string BodyHash(std::string_view body);

} // namespace Replays

} // namespace Taleon::Standin

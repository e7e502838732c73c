#pragma once

#include "http/Exchange.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>

namespace Taleon::Standin {

/// The answers of the editor's requests that carry a "Request-Id", kept so that a client which resends a request after
/// losing its answer gets the first answer, and the server does not act twice.
class Replays {
public:
    /// The kept answer of the key, or else `act`'s, which is kept when it succeeded. While a request of the key is
    /// being served, another one waits for it.
    Answer Serve(const std::string& key, const std::function<Answer()>& act);

private:
    /// Enough for every request that a client may still resend; the oldest go first.
    static constexpr std::size_t KEPT = 1024;
    static constexpr std::size_t KEPT_BYTES = std::size_t{16} << 20;

    std::mutex _mutex;
    std::condition_variable _served;
    /// Empty while the first request of the key is being served.
    std::map<std::string, std::optional<Answer>> _answers;
    std::deque<std::string> _order;
    std::size_t _keptBytes = 0;
};

} // namespace Taleon::Standin

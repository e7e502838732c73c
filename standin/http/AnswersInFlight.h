#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Taleon::Standin {

class Session;

/// The answers being written that hold bytes of their own (a file's bytes are shared by all who read them). Past the
/// bound, no new handler begins until there is room again, and the answers that their clients have left unread the
/// longest are let go: a client that reads is answered, one that never reads holds little for long.
class AnswersInFlight {
public:
    using Clock = std::chrono::steady_clock;

    AnswersInFlight(boost::asio::io_context& io, std::size_t limit);
    AnswersInFlight(const AnswersInFlight&) = delete;
    AnswersInFlight& operator=(const AnswersInFlight&) = delete;

    /// Whether a handler may begin now; where it may not, `resume` is called, on any thread, once there is room.
    bool MayBegin(std::function<void()> resume);

    /// `session` begins to write an answer of `bytes` of its own.
    void Writing(const std::shared_ptr<Session>& session, std::size_t bytes);
    /// Its answer is written, or let go; nothing where none is being written.
    void Written(Session& session);

    /// Where an answer stands in the registry; kept by the registry alone.
    struct Entry {
        std::weak_ptr<Session> Writer;
        std::size_t Bytes = 0;
        Clock::time_point Since;
    };
    using Place = std::optional<std::list<Entry>::iterator>;

private:
    /// With the mutex held: lets go of the answers unread for long enough, the oldest first, while over the bound,
    /// and arms the timer for the next one where handlers still wait.
    std::vector<std::shared_ptr<Session>> LetUnreadGo(Clock::time_point now);
    /// With the mutex held: the handlers that wait, where there is room for them now.
    std::vector<std::function<void()>> Resumable();
    void Check();

    const std::size_t _limit;
    std::mutex _mutex;
    std::size_t _held = 0;
    std::list<Entry> _writing;
    std::vector<std::function<void()>> _waiting;
    boost::asio::steady_timer _timer;
    bool _armed = false;
};

} // namespace Taleon::Standin

#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <deque>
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
/// longest are let go: a client that reads is answered, one that never reads holds little for long. While large
/// answers are being made, each handler that runs is counted as one of the largest made of late, so that a crowd of
/// them does not make more than the bound holds.
class AnswersInFlight {
public:
    using Clock = std::chrono::steady_clock;

    AnswersInFlight(boost::asio::io_context& io, std::size_t limit);
    AnswersInFlight(const AnswersInFlight&) = delete;
    AnswersInFlight& operator=(const AnswersInFlight&) = delete;

    /// Whether a handler may begin now; where it may not, `resume` is called, on any thread, once there is room.
    bool MayBegin(std::function<void()> resume);
    /// A handler that began has made its answer, of `bytes` of its own, which `session` is to write.
    void Made(const std::shared_ptr<Session>& session, std::size_t bytes);

    /// `session` begins to write an answer of `bytes` of its own; nothing where it is counted already.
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
    /// With the mutex held: whether one more handler has room to begin.
    bool HasRoom(std::size_t beginning, Clock::time_point now) const;
    /// The largest answer counted of late, as a measure of what a handler that begins may make.
    std::size_t Largest(Clock::time_point now) const;
    void Register(const std::shared_ptr<Session>& session, std::size_t bytes, Clock::time_point now);
    /// With the mutex held: the handlers that wait and have room now; where none has, the answers to let go for
    /// them.
    std::vector<std::function<void()>> Resumable(Clock::time_point now, std::vector<std::shared_ptr<Session>>& letGo);
    static void Proceed(const std::vector<std::shared_ptr<Session>>& letGo,
                        std::vector<std::function<void()>>& resumed);
    void Check();

    const std::size_t _limit;
    std::mutex _mutex;
    std::size_t _held = 0;
    /// Handlers that have begun and not yet made their answers.
    std::size_t _making = 0;
    /// The largest answer counted of late, and when.
    std::size_t _largest = 0;
    Clock::time_point _largestAt;
    std::list<Entry> _writing;
    std::deque<std::function<void()>> _waiting;
    boost::asio::steady_timer _timer;
    bool _armed = false;
};

} // namespace Taleon::Standin

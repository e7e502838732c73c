#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Taleon::Standin {

class Session;

/// The answers being written that hold bytes of their own (a file's bytes are shared by all who read them), and the
/// stored texts that answers send in place, each held once for all the answers that send it at once. Past the bound,
/// no new handler begins until there is room again, and the answers whose clients have taken nothing for a while are
/// let go: a client that reads, however slowly, is answered whole, and one that has stopped reading holds little for
/// long.
class AnswersInFlight {
public:
    using Clock = std::chrono::steady_clock;
    using SharedText = std::shared_ptr<const std::string>;

    AnswersInFlight(boost::asio::io_context& io, std::size_t limit);
    AnswersInFlight(const AnswersInFlight&) = delete;
    AnswersInFlight& operator=(const AnswersInFlight&) = delete;

    /// Whether a handler may begin now; where it may not, `resume` is called, on any thread, once there is room.
    bool MayBegin(std::function<void()> resume);
    /// A handler that began has made the next answer of `session`: `bytes` of its own, and held texts where it
    /// `carries` them.
    void Made(const std::shared_ptr<Session>& session, std::size_t bytes, bool carries);

    /// `session` begins to write its answer numbered `answer`, of `bytes` of its own; nothing where it is counted
    /// already.
    void Writing(const std::shared_ptr<Session>& session, std::uint64_t answer, std::size_t bytes);
    /// The client of `session` has taken more of its answer.
    void Progressed(Session& session);
    /// Its answer is written, or let go; nothing where none is being written.
    void Written(Session& session);

    /// The text that `read` gives, held while an answer carries it and counted once for all that carry it: one held
    /// already under the same name, which tells its bytes, is shared and not read again. An empty name is never
    /// shared.
    SharedText Hold(const std::string& name, const std::function<std::string()>& read);

    /// Where an answer stands in the registry; kept by the registry alone.
    struct Entry {
        std::weak_ptr<Session> Writer;
        /// Which of its connection's answers it is: a connection goes on to the next.
        std::uint64_t Answer = 0;
        std::size_t Bytes = 0;
        /// When its client last took some of it, or when it was made.
        Clock::time_point Taken;
        /// Whether its connection has been asked to let it go, and has not said since that its client took more.
        bool Asked = false;
    };
    using Place = std::optional<std::list<Entry>::iterator>;

private:
    struct Kept;
    using LetGo = std::vector<std::pair<std::shared_ptr<Session>, std::uint64_t>>;

    /// With the mutex held: the answers whose clients have taken nothing for long enough, the longest first, while
    /// handlers wait for room; arms the timer to look again while they do.
    LetGo LetUnreadGo(Clock::time_point now);
    /// With the mutex held: whether one more handler has room to begin.
    bool HasRoom() const;
    void Register(const std::shared_ptr<Session>& session, std::uint64_t answer, std::size_t bytes,
                  Clock::time_point now);
    /// With the mutex held: the handlers that wait and have room now, the first come first; where some still wait,
    /// the answers to let go for them.
    std::vector<std::function<void()>> Resumable(Clock::time_point now, LetGo& letGo);
    static void Proceed(const LetGo& letGo, std::vector<std::function<void()>>& resumed);
    /// Gives back the room of a text that no answer carries any longer.
    void Release(const Kept* kept);
    void Check();

    const std::size_t _limit;
    std::mutex _mutex;
    std::size_t _held = 0;
    /// Handlers that have begun and not yet made their answers.
    std::size_t _making = 0;
    /// The answers being written, by when their clients last took some of them: the longest unread first.
    std::list<Entry> _writing;
    std::deque<std::function<void()>> _waiting;
    /// The texts held under their names, and the names of those being read.
    std::unordered_multimap<std::string, std::weak_ptr<const Kept>> _texts;
    std::unordered_set<std::string> _reading;
    std::condition_variable _textRead;
    boost::asio::steady_timer _timer;
    bool _armed = false;
};

} // namespace Taleon::Standin

#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace Taleon::Standin {

class Session;

/// Memory for the answers in flight is short, and too many wait for it already: the request is answered as one that
/// memory left short, and sent again.
class NoRoomForAnswers : public std::bad_alloc {
public:
    const char* what() const noexcept override { return "no room for the answers in flight"; }
};

/// The answers being made and written that hold bytes of their own (a file's bytes are shared by all who read them),
/// and the stored texts that answers send in place, each held once for all the answers that send it at once. The one
/// rule: a handler that is to read a stored text that nobody holds while these hold the bound already waits for room
/// before its first text, the first come first, and then reads all that its answer needs; nothing else waits for
/// room, and no answer is cut for it. Past 128 waiting, the next is told to send its request again.
class AnswersInFlight {
public:
    using SharedText = std::shared_ptr<const std::string>;

    explicit AnswersInFlight(std::size_t limit);
    AnswersInFlight(const AnswersInFlight&) = delete;
    AnswersInFlight& operator=(const AnswersInFlight&) = delete;

    /// While it lives, the handler on this thread makes an answer: once it holds a text, it reads the rest that the
    /// answer needs without waiting, so that the room that it holds is given back once the answer is written.
    class Making {
    public:
        explicit Making(AnswersInFlight& answers);
        ~Making();
        Making(const Making&) = delete;
        Making& operator=(const Making&) = delete;

        /// The answer of `session` is made: `bytes` of its own, and held texts where it `carries` them.
        void Made(Session& session, std::size_t bytes, bool carries);

    private:
        friend class AnswersInFlight;

        AnswersInFlight& _answers;
        Making* _outer;
        /// Whether it holds a text, its own or one that it shares.
        bool _holds = false;
    };

    /// `session` begins to write an answer of `bytes` of its own; nothing where it is counted already.
    void Writing(Session& session, std::size_t bytes);
    /// Its answer is written, or let go; nothing where none is counted.
    void Written(Session& session);

    /// The text that `readText` gives, held while an answer carries it and counted once for all that carry it: one held
    /// already under the same name, which tells its bytes, is shared and not read again. An empty name is never
    /// shared, and its text (a writer's own) never waits for room: a writer keeps the writers' turn.
    SharedText Hold(const std::string& name, const std::function<std::string()>& readText);

    /// The bytes of its own that a connection's answer holds, while it is counted; kept by the registry alone.
    using Place = std::optional<std::size_t>;

private:
    struct Kept;

    /// With the mutex held: waits, the first come first, until the texts and answers held are within the bound;
    /// throws NoRoomForAnswers where too many wait already. Whether it waited: then the turn is the caller's until
    /// it ends it.
    bool AwaitRoom(std::unique_lock<std::mutex>& lock);
    void Register(Session& session, std::size_t bytes);
    /// Gives back the room of a text that no answer carries any longer.
    void Release(const Kept* kept);

    const std::size_t _limit;
    std::mutex _mutex;
    std::size_t _held = 0;
    /// The handlers that wait for room take turns by the order in which they came.
    std::uint64_t _nextTurn = 0;
    std::uint64_t _turn = 0;
    std::condition_variable _roomFreed;
    /// The texts held under their names, and the names of those being read.
    std::unordered_multimap<std::string, std::weak_ptr<const Kept>> _texts;
    std::unordered_set<std::string> _reading;
    std::condition_variable _textRead;
};

} // namespace Taleon::Standin

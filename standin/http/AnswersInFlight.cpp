#include "http/AnswersInFlight.h"

#include "http/Session.h"
#include "http/WaitingAside.h"

namespace Taleon::Standin {
namespace {

/// The answer that the handler on this thread is making, where it is one.
thread_local AnswersInFlight::Making* currentMaking = nullptr;

/// Each handler that waits for room keeps its thread, standing aside: past so many, the next is told to send its
/// request again, so that those that wait leave most of the readers' threads to the requests that need no room.
constexpr std::uint64_t MOST_WAITING = 128;

} // namespace

struct AnswersInFlight::Kept {
    std::string Name;
    std::string Text;
};

AnswersInFlight::AnswersInFlight(std::size_t limit) : _limit(limit) {}

AnswersInFlight::Making::Making(AnswersInFlight& answers) : _answers(answers), _outer(currentMaking) {
    currentMaking = this;
}

AnswersInFlight::Making::~Making() {
    currentMaking = _outer;
}

void AnswersInFlight::Making::Made(Session& session, std::size_t bytes, bool carries) {
    const std::lock_guard lock(_answers._mutex);
    if (bytes > 0 || carries) {
        _answers.Register(session, bytes);
    }
}

void AnswersInFlight::Writing(Session& session, std::size_t bytes) {
    const std::lock_guard lock(_mutex);
    Register(session, bytes);
}

void AnswersInFlight::Written(Session& session) {
    const std::lock_guard lock(_mutex);
    if (!session.Answering) {
        return;
    }
    _held -= *session.Answering;
    session.Answering.reset();
    _roomFreed.notify_all();
}

AnswersInFlight::SharedText AnswersInFlight::Hold(const std::string& name,
                                                  const std::function<std::string()>& readText) {
    Making* const maker = currentMaking != nullptr && &currentMaking->_answers == this ? currentMaking : nullptr;
    std::unique_lock lock(_mutex);
    // A handler that waited for room keeps its turn until its text is counted, so that the next one does not find the
    // same room.
    struct TurnKept {
        AnswersInFlight& Answers;
        std::unique_lock<std::mutex>& Lock;
        bool Kept = false;
        ~TurnKept() {
            if (Kept) {
                if (!Lock.owns_lock()) {
                    Lock.lock();
                }
                ++Answers._turn;
                Answers._roomFreed.notify_all();
            }
        }
    } turn{.Answers = *this, .Lock = lock};
    const auto done = [&] {
        if (!name.empty()) {
            _reading.erase(name);
            _textRead.notify_all();
        }
    };
    if (!name.empty()) {
        // Asked for before the text is claimed, so that a handler that holds room already never waits for one that
        // waits for room.
        bool roomAsked = maker == nullptr || maker->_holds;
        while (true) {
            const auto [first, last] = _texts.equal_range(name);
            for (auto kept = first; kept != last; ++kept) {
                if (std::shared_ptr<const Kept> held = kept->second.lock()) {
                    if (maker != nullptr) {
                        maker->_holds = true;
                    }
                    return {held, &held->Text};
                }
            }
            if (!roomAsked) {
                roomAsked = true;
                turn.Kept = AwaitRoom(lock);
                continue;
            }
            // A crowd that asks for the same text at once reads it once: the others wait for the first.
            if (_reading.insert(name).second) {
                break;
            }
            const WaitingAside aside;
            _textRead.wait(lock);
        }
    }
    lock.unlock();
    std::unique_ptr<Kept> read;
    try {
        // Read with the lock free: a few megabytes.
        read = std::make_unique<Kept>(Kept{.Name = name, .Text = readText()});
    } catch (...) {
        lock.lock();
        done();
        throw;
    }
    lock.lock();
    // Counted before its owner is made: where that fails, the owner gives the room back as it lets the text go.
    _held += read->Text.size();
    lock.unlock();
    std::shared_ptr<const Kept> kept;
    try {
        kept = std::shared_ptr<const Kept>(read.release(), [this](const Kept* released) { Release(released); });
        lock.lock();
        if (!name.empty()) {
            _texts.emplace(name, kept);
        }
    } catch (...) {
        if (!lock.owns_lock()) {
            lock.lock();
        }
        done();
        // Let go with the lock free: its owner takes the lock to give the room back.
        lock.unlock();
        kept.reset();
        throw;
    }
    if (maker != nullptr) {
        maker->_holds = true;
    }
    done();
    return {kept, &kept->Text};
}

bool AnswersInFlight::AwaitRoom(std::unique_lock<std::mutex>& lock) {
    // Room held is always given back: by the answers as they are written, and by the handlers that make them, which
    // never wait here once they hold a text.
    if (_turn == _nextTurn && _held < _limit) {
        return false;
    }
    if (_nextTurn - _turn >= MOST_WAITING) {
        throw NoRoomForAnswers();
    }
    const WaitingAside aside;
    const std::uint64_t mine = _nextTurn++;
    _roomFreed.wait(lock, [&] { return _turn == mine && _held < _limit; });
    return true;
}

void AnswersInFlight::Register(Session& session, std::size_t bytes) {
    if (session.Answering) {
        return;
    }
    session.Answering = bytes;
    _held += bytes;
}

void AnswersInFlight::Release(const Kept* kept) {
    {
        const std::lock_guard lock(_mutex);
        _held -= kept->Text.size();
        const auto [first, last] = _texts.equal_range(kept->Name);
        for (auto held = first; held != last;) {
            held = held->second.expired() ? _texts.erase(held) : std::next(held);
        }
        _roomFreed.notify_all();
    }
    delete kept;
}

} // namespace Taleon::Standin

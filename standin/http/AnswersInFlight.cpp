#include "http/AnswersInFlight.h"

#include "http/Session.h"
#include "http/WaitingAside.h"

namespace Taleon::Standin {
namespace {

/// A client that reads takes some of its answer far more often than this, however slow its link: one that has taken
/// nothing for so long has stopped reading.
constexpr std::chrono::seconds UNREAD_FOR{1};

} // namespace

struct AnswersInFlight::Kept {
    std::string Name;
    std::string Text;
};

AnswersInFlight::AnswersInFlight(boost::asio::io_context& io, std::size_t limit) : _limit(limit), _timer(io) {}

bool AnswersInFlight::MayBegin(std::function<void()> resume) {
    LetGo letGo;
    {
        const std::lock_guard lock(_mutex);
        if (_waiting.empty() && HasRoom()) {
            ++_making;
            return true;
        }
        _waiting.push_back(std::move(resume));
        letGo = LetUnreadGo(Clock::now());
    }
    for (const auto& [session, answer] : letGo) {
        session->LetAnswerGo(answer);
    }
    return false;
}

void AnswersInFlight::Made(const std::shared_ptr<Session>& session, std::size_t bytes, bool carries) {
    LetGo letGo;
    std::vector<std::function<void()>> resumed;
    {
        const std::lock_guard lock(_mutex);
        const Clock::time_point now = Clock::now();
        --_making;
        if (bytes > 0 || carries) {
            Register(session, session->NextAnswer(), bytes, now);
        }
        resumed = Resumable(now, letGo);
    }
    Proceed(letGo, resumed);
}

void AnswersInFlight::Writing(const std::shared_ptr<Session>& session, std::uint64_t answer, std::size_t bytes) {
    const std::lock_guard lock(_mutex);
    Register(session, answer, bytes, Clock::now());
}

void AnswersInFlight::Progressed(Session& session) {
    const std::lock_guard lock(_mutex);
    if (session.Answering) {
        (*session.Answering)->Taken = Clock::now();
        (*session.Answering)->Asked = false;
        _writing.splice(_writing.end(), _writing, *session.Answering);
    }
}

void AnswersInFlight::Written(Session& session) {
    LetGo letGo;
    std::vector<std::function<void()>> resumed;
    {
        const std::lock_guard lock(_mutex);
        if (!session.Answering) {
            return;
        }
        _held -= (*session.Answering)->Bytes;
        _writing.erase(*session.Answering);
        session.Answering.reset();
        resumed = Resumable(Clock::now(), letGo);
    }
    Proceed(letGo, resumed);
}

AnswersInFlight::SharedText AnswersInFlight::Hold(const std::string& name, const std::function<std::string()>& read) {
    if (!name.empty()) {
        std::unique_lock lock(_mutex);
        while (true) {
            const auto [first, last] = _texts.equal_range(name);
            for (auto kept = first; kept != last; ++kept) {
                if (std::shared_ptr<const Kept> held = kept->second.lock()) {
                    return {held, &held->Text};
                }
            }
            // A crowd that asks for the same text at once reads it once: the others wait for the first.
            if (_reading.insert(name).second) {
                break;
            }
            const WaitingAside aside;
            _textRead.wait(lock);
        }
    }
    const auto done = [&] {
        if (!name.empty()) {
            _reading.erase(name);
            _textRead.notify_all();
        }
    };
    std::shared_ptr<const Kept> kept;
    try {
        // Read with the lock free: a few megabytes.
        kept.reset(new Kept{.Name = name, .Text = read()}, [this](const Kept* released) { Release(released); });
    } catch (...) {
        const std::lock_guard lock(_mutex);
        done();
        throw;
    }
    const std::lock_guard lock(_mutex);
    _held += kept->Text.size();
    if (!name.empty()) {
        _texts.emplace(name, kept);
    }
    done();
    return {kept, &kept->Text};
}

void AnswersInFlight::Release(const Kept* kept) {
    LetGo letGo;
    std::vector<std::function<void()>> resumed;
    {
        const std::lock_guard lock(_mutex);
        _held -= kept->Text.size();
        const auto [first, last] = _texts.equal_range(kept->Name);
        for (auto held = first; held != last;) {
            held = held->second.expired() ? _texts.erase(held) : std::next(held);
        }
        resumed = Resumable(Clock::now(), letGo);
    }
    delete kept;
    Proceed(letGo, resumed);
}

bool AnswersInFlight::HasRoom() const {
    // Where nothing is made or written, nothing would give room back: the next handler begins.
    return _held < _limit || (_making == 0 && _writing.empty());
}

void AnswersInFlight::Register(const std::shared_ptr<Session>& session, std::uint64_t answer, std::size_t bytes,
                               Clock::time_point now) {
    if (session->Answering) {
        return;
    }
    session->Answering = _writing.insert(_writing.end(), {session, answer, bytes, now});
    _held += bytes;
}

AnswersInFlight::LetGo AnswersInFlight::LetUnreadGo(Clock::time_point now) {
    LetGo letGo;
    if (_waiting.empty()) {
        return letGo;
    }
    Clock::time_point next = now + UNREAD_FOR;
    for (Entry& entry : _writing) {
        if (entry.Taken + UNREAD_FOR > now) {
            // The rest have been taken from later still.
            next = entry.Taken + UNREAD_FOR;
            break;
        }
        // Once: its connection looks at what its client has taken, and lets it go or says that it is read.
        if (std::shared_ptr<Session> writer = entry.Writer.lock(); writer && !entry.Asked) {
            entry.Asked = true;
            letGo.emplace_back(std::move(writer), entry.Answer);
        }
    }
    // While handlers wait, the answers are looked at again at least once a second, whatever else comes.
    if (!_armed) {
        _armed = true;
        _timer.expires_at(next);
        _timer.async_wait([this](const boost::system::error_code&) { Check(); });
    }
    return letGo;
}

std::vector<std::function<void()>> AnswersInFlight::Resumable(Clock::time_point now, LetGo& letGo) {
    std::vector<std::function<void()>> resumed;
    // Each counts as begun once it runs again, and asks for room then: where there is room now, every one that waits
    // goes on, in the order in which they came.
    if (HasRoom()) {
        resumed.assign(std::make_move_iterator(_waiting.begin()), std::make_move_iterator(_waiting.end()));
        _waiting.clear();
    }
    letGo = LetUnreadGo(now);
    return resumed;
}

void AnswersInFlight::Proceed(const LetGo& letGo, std::vector<std::function<void()>>& resumed) {
    for (const auto& [session, answer] : letGo) {
        session->LetAnswerGo(answer);
    }
    for (auto& resume : resumed) {
        resume();
    }
}

void AnswersInFlight::Check() {
    LetGo letGo;
    std::vector<std::function<void()>> resumed;
    {
        const std::lock_guard lock(_mutex);
        _armed = false;
        resumed = Resumable(Clock::now(), letGo);
    }
    Proceed(letGo, resumed);
}

} // namespace Taleon::Standin

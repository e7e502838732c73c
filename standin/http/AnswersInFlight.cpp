#include "http/AnswersInFlight.h"

#include "http/Session.h"

namespace Taleon::Standin {
namespace {

/// On loopback a reading client takes the largest answer in a fraction of a second.
constexpr std::chrono::seconds UNREAD_FOR{1};
/// How long the largest answer made counts for the handlers that begin after it: longer than the answers that a
/// crowd of clients holds unread are let go after.
constexpr std::chrono::seconds LARGEST_COUNTS_FOR{5};

} // namespace

AnswersInFlight::AnswersInFlight(boost::asio::io_context& io, std::size_t limit) : _limit(limit), _timer(io) {}

bool AnswersInFlight::MayBegin(std::function<void()> resume) {
    std::vector<std::shared_ptr<Session>> letGo;
    {
        const std::lock_guard lock(_mutex);
        const Clock::time_point now = Clock::now();
        if (HasRoom(0, now)) {
            ++_making;
            return true;
        }
        _waiting.push_back(std::move(resume));
        letGo = LetUnreadGo(now);
    }
    for (const auto& session : letGo) {
        session->LetAnswerGo();
    }
    return false;
}

void AnswersInFlight::Made(const std::shared_ptr<Session>& session, std::size_t bytes) {
    std::vector<std::shared_ptr<Session>> letGo;
    std::vector<std::function<void()>> resumed;
    {
        const std::lock_guard lock(_mutex);
        const Clock::time_point now = Clock::now();
        --_making;
        if (bytes > 0) {
            Register(session, bytes, now);
        }
        resumed = Resumable(now, letGo);
    }
    Proceed(letGo, resumed);
}

void AnswersInFlight::Writing(const std::shared_ptr<Session>& session, std::size_t bytes) {
    const std::lock_guard lock(_mutex);
    Register(session, bytes, Clock::now());
}

void AnswersInFlight::Written(Session& session) {
    std::vector<std::shared_ptr<Session>> letGo;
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

bool AnswersInFlight::HasRoom(std::size_t beginning, Clock::time_point now) const {
    const std::size_t making = _making + beginning;
    if (_held >= _limit) {
        return false;
    }
    // One handler always has room, where the answers in flight leave any.
    return making == 0 || _held + (making + 1) * Largest(now) <= _limit;
}

std::size_t AnswersInFlight::Largest(Clock::time_point now) const {
    return now < _largestAt + LARGEST_COUNTS_FOR ? _largest : 0;
}

void AnswersInFlight::Register(const std::shared_ptr<Session>& session, std::size_t bytes, Clock::time_point now) {
    if (session->Answering) {
        return;
    }
    session->Answering = _writing.insert(_writing.end(), {session, bytes, now});
    _held += bytes;
    if (bytes >= _largest || now >= _largestAt + LARGEST_COUNTS_FOR) {
        _largest = bytes;
        _largestAt = now;
    }
}

std::vector<std::shared_ptr<Session>> AnswersInFlight::LetUnreadGo(Clock::time_point now) {
    std::vector<std::shared_ptr<Session>> letGo;
    // Until one more answer of the largest made of late would fit.
    const std::size_t wanted = std::max<std::size_t>(Largest(now), 1);
    Clock::time_point next = now + UNREAD_FOR;
    std::size_t leaving = 0;
    for (auto entry = _writing.begin(); entry != _writing.end() && _held - leaving + wanted > _limit; ++entry) {
        if (entry->Since + UNREAD_FOR > now) {
            // The rest began later still.
            next = entry->Since + UNREAD_FOR;
            break;
        }
        if (std::shared_ptr<Session> writer = entry->Writer.lock()) {
            leaving += entry->Bytes;
            letGo.push_back(std::move(writer));
        }
    }
    // While handlers wait, the answers are looked at again at least once a second, whatever else comes.
    if (!_armed && !_waiting.empty()) {
        _armed = true;
        _timer.expires_at(next);
        _timer.async_wait([this](const boost::system::error_code&) { Check(); });
    }
    return letGo;
}

std::vector<std::function<void()>> AnswersInFlight::Resumable(Clock::time_point now,
                                                              std::vector<std::shared_ptr<Session>>& letGo) {
    std::vector<std::function<void()>> resumed;
    // The newest first: behind a crowd that never reads, the client that asked last is the likeliest to be waiting
    // still. Each counts as begun once it runs again, and asks for room then.
    while (!_waiting.empty() && HasRoom(resumed.size(), now)) {
        resumed.push_back(std::move(_waiting.back()));
        _waiting.pop_back();
    }
    // Those that still wait, wait for the unread answers to be let go.
    if (!_waiting.empty()) {
        letGo = LetUnreadGo(now);
    }
    return resumed;
}

void AnswersInFlight::Proceed(const std::vector<std::shared_ptr<Session>>& letGo,
                              std::vector<std::function<void()>>& resumed) {
    for (const auto& session : letGo) {
        session->LetAnswerGo();
    }
    for (auto& resume : resumed) {
        resume();
    }
}

void AnswersInFlight::Check() {
    std::vector<std::shared_ptr<Session>> letGo;
    std::vector<std::function<void()>> resumed;
    {
        const std::lock_guard lock(_mutex);
        _armed = false;
        resumed = Resumable(Clock::now(), letGo);
    }
    Proceed(letGo, resumed);
}

} // namespace Taleon::Standin

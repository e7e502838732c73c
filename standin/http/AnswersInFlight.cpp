#include "http/AnswersInFlight.h"

#include "http/Session.h"

namespace Taleon::Standin {
namespace {

/// On loopback a reading client takes the largest answer in a fraction of a second.
constexpr std::chrono::seconds UNREAD_FOR{2};

} // namespace

AnswersInFlight::AnswersInFlight(boost::asio::io_context& io, std::size_t limit) : _limit(limit), _timer(io) {}

bool AnswersInFlight::MayBegin(std::function<void()> resume) {
    std::vector<std::shared_ptr<Session>> letGo;
    {
        const std::lock_guard lock(_mutex);
        if (_held < _limit) {
            return true;
        }
        _waiting.push_back(std::move(resume));
        letGo = LetUnreadGo(Clock::now());
    }
    for (const auto& session : letGo) {
        session->LetAnswerGo();
    }
    return false;
}

void AnswersInFlight::Writing(const std::shared_ptr<Session>& session, std::size_t bytes) {
    const std::lock_guard lock(_mutex);
    if (!session->Answering) {
        session->Answering = _writing.insert(_writing.end(), {session, bytes, Clock::now()});
        _held += bytes;
    }
}

void AnswersInFlight::Written(Session& session) {
    std::vector<std::function<void()>> resumed;
    {
        const std::lock_guard lock(_mutex);
        if (!session.Answering) {
            return;
        }
        _held -= (*session.Answering)->Bytes;
        _writing.erase(*session.Answering);
        session.Answering.reset();
        resumed = Resumable();
    }
    for (auto& resume : resumed) {
        resume();
    }
}

std::vector<std::shared_ptr<Session>> AnswersInFlight::LetUnreadGo(Clock::time_point now) {
    std::vector<std::shared_ptr<Session>> letGo;
    std::size_t leaving = 0;
    for (auto entry = _writing.begin(); entry != _writing.end() && _held - leaving >= _limit; ++entry) {
        if (entry->Since + UNREAD_FOR > now) {
            // The rest began later still.
            if (!_armed && !_waiting.empty()) {
                _armed = true;
                _timer.expires_at(entry->Since + UNREAD_FOR);
                _timer.async_wait([this](const boost::system::error_code&) { Check(); });
            }
            break;
        }
        if (std::shared_ptr<Session> writer = entry->Writer.lock()) {
            leaving += entry->Bytes;
            letGo.push_back(std::move(writer));
        }
    }
    return letGo;
}

std::vector<std::function<void()>> AnswersInFlight::Resumable() {
    if (_held >= _limit) {
        return {};
    }
    return std::exchange(_waiting, {});
}

void AnswersInFlight::Check() {
    std::vector<std::shared_ptr<Session>> letGo;
    std::vector<std::function<void()>> resumed;
    {
        const std::lock_guard lock(_mutex);
        _armed = false;
        letGo = LetUnreadGo(Clock::now());
        resumed = Resumable();
    }
    for (const auto& session : letGo) {
        session->LetAnswerGo();
    }
    for (auto& resume : resumed) {
        resume();
    }
}

} // namespace Taleon::Standin

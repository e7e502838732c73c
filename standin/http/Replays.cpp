#include "http/Replays.h"

namespace Taleon::Standin {
namespace {

constexpr int OK = 200;

} // namespace

Answer Replays::Serve(const std::string& key, const std::function<Answer()>& act) {
    std::unique_lock lock(_mutex);
    _served.wait(lock, [&] {
        const auto found = _answers.find(key);
        return found == _answers.end() || found->second;
    });
    if (const auto found = _answers.find(key); found != _answers.end()) {
        return *found->second;
    }
    _answers.emplace(key, std::nullopt);
    lock.unlock();

    std::optional<Answer> answer;
    try {
        answer = act();
    } catch (...) {
        lock.lock();
        _answers.erase(key);
        _served.notify_all();
        throw;
    }

    lock.lock();
    if (answer->Status == OK) {
        _answers[key] = answer;
        _order.push_back(key);
        _keptBytes += answer->Body.size();
        while (_order.size() > KEPT || (_keptBytes > KEPT_BYTES && _order.size() > 1)) {
            _keptBytes -= _answers.at(_order.front())->Body.size();
            _answers.erase(_order.front());
            _order.pop_front();
        }
    } else {
        // A refusal changed nothing, so a resend may as well be served afresh.
        _answers.erase(key);
    }
    _served.notify_all();
    return *answer;
}

} // namespace Taleon::Standin

/*
 * Counts open and shed connections, and lists the waiting sessions so that those waiting longest
 * are shed first. Each session keeps its own place in the list, so it leaves without a search; the
 * mutex guards list and places together. Exchanging the shed flag counts a session once in
 * `_shedding`, until it is kept or closed.
 */
#include "http/Connections.h"

#include "http/Session.h"

#include <vector>

namespace Taleon::Standin {
namespace {

/// Once this many connections have closed since the last time, freed memory goes back to the system.
constexpr std::size_t TRIM_AFTER_CLOSES = 1000;

} // namespace

bool Connections::Closed(Session& session) {
    Unshed(session);
    --_open;
    return ++_closedSinceTrim % TRIM_AFTER_CLOSES == 0;
}

std::size_t Connections::Staying() const {
    const std::size_t shedding = _shedding;
    const std::size_t open = _open;
    // The counts are read one after the other: if 1 was shedding and that session closes before
    // `_open` is read, 0 is returned, not a wrapped difference.
    return open > shedding ? open - shedding : 0;
}

void Connections::BeginWaiting(const std::shared_ptr<Session>& session) {
    const std::lock_guard lock(_mutex);
    if (!session->Registered.Waiting) {
        session->Registered.Waiting = _waiting.insert(_waiting.end(), session);
    }
}

void Connections::EndWaiting(Session& session) {
    const std::lock_guard lock(_mutex);
    if (session.Registered.Waiting) {
        _waiting.erase(*session.Registered.Waiting);
        session.Registered.Waiting.reset();
    }
}

std::size_t Connections::ShedIdlest(std::size_t count) {
    std::vector<std::shared_ptr<Session>> shed;
    {
        const std::lock_guard lock(_mutex);
        while (shed.size() < count && !_waiting.empty()) {
            std::shared_ptr<Session> session = _waiting.front().lock();
            _waiting.pop_front();
            // A session already destroyed leaves only its entry, which is dropped without counting
            // towards `count`.
            if (!session) {
                continue;
            }
            session->Registered.Waiting.reset();
            // One that is on its way out already is counted once.
            if (!session->Registered.Shed.exchange(true)) {
                ++_shedding;
                shed.push_back(std::move(session));
            }
        }
    }
    // Called with the mutex released, so a session may come back into EndWaiting without deadlock.
    for (const auto& session : shed) {
        session->Shed();
    }
    return shed.size();
}

void Connections::Kept(Session& session) {
    Unshed(session);
}

void Connections::Unshed(Session& session) {
    if (session.Registered.Shed.exchange(false)) {
        --_shedding;
    }
}

} // namespace Taleon::Standin

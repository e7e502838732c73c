#pragma once

#include <atomic>
#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <optional>

namespace Taleon::Standin {

class Session;

/// The open connections, with those that wait for a request in the order they began to wait, so that the idlest are
/// shed first when descriptors run short. A connection is counted as shed from the moment it is chosen until it has
/// closed, or until it is found to have a request already, when it stays and counts again.
class Connections {
public:
    explicit Connections(std::size_t capacity) : _capacity(capacity) {}
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

    std::size_t Capacity() const { return _capacity; }

    void Opened() { ++_open; }
    /// A connection has ended. Says whether freed memory is due to go back to the system.
    bool Closed(Session& session);

    /// Open connections that are not being shed.
    std::size_t Staying() const;

    void BeginWaiting(const std::shared_ptr<Session>& session);
    void EndWaiting(Session& session);
    /// Chooses up to `count` of the connections that have waited longest, has them closed, and says how many.
    std::size_t ShedIdlest(std::size_t count);
    /// A connection chosen to be shed that had a request already: it is served, and counts as staying again.
    void Kept(Session& session);

    /// Where a connection stands in the registry; kept by the registry alone.
    struct Place {
        std::optional<std::list<std::weak_ptr<Session>>::iterator> Waiting;
        std::atomic<bool> Shed = false;
    };

private:
    void Unshed(Session& session);

    const std::size_t _capacity;
    std::atomic<std::size_t> _open = 0;
    std::atomic<std::size_t> _shedding = 0;
    std::atomic<std::size_t> _closedSinceTrim = 0;
    std::mutex _mutex;
    std::list<std::weak_ptr<Session>> _waiting;
};

} // namespace Taleon::Standin

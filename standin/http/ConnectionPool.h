#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace httplib {
class Stream;
}

namespace Taleon::Standin {

/// Serves open connections with a fixed number of threads. Until a request has arrived whole, its connection holds no
/// thread: one watcher reads from all of them as bytes come and hands a connection to a worker once its request is
/// there, so that idle or slow clients cannot take every thread. A request that has not arrived whole by its deadline,
/// counted from its first byte, closes its connection. Owns the sockets it is given and closes them.
class ConnectionPool {
public:
    /// Answers one request and says whether the connection stays open.
    using ServeOne = std::function<bool(httplib::Stream&)>;

    struct Limits {
        std::size_t Workers = 0;
        /// How long a connection may wait for its next request.
        std::chrono::seconds Idle{0};
        /// How long a request may take to arrive whole.
        std::chrono::milliseconds Arrival{0};
        /// A body declared longer is handed on at once, to be refused unread.
        std::size_t BodyBytes = 0;
    };

    ConnectionPool(Limits limits, ServeOne serve);
    ~ConnectionPool();
    ConnectionPool(const ConnectionPool&) = delete;
    ConnectionPool& operator=(const ConnectionPool&) = delete;

    void Add(int socket);

private:
    struct State;

    std::shared_ptr<State> _state;
};

} // namespace Taleon::Standin

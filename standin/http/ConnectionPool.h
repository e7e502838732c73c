#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace httplib {
class Stream;
}

namespace Taleon::Standin {

/// Serves open connections with a fixed number of threads. Between requests a connection holds no thread: one watcher
/// waits on all of them and hands a connection to a worker once it has something to read, so that idle or slow
/// clients cannot take every thread. Owns the sockets it is given and closes them.
class ConnectionPool {
public:
    /// Answers one request and says whether the connection stays open.
    using ServeOne = std::function<bool(httplib::Stream&)>;

    ConnectionPool(std::size_t workerCount, std::chrono::seconds idleLimit, ServeOne serve);
    ~ConnectionPool();
    ConnectionPool(const ConnectionPool&) = delete;
    ConnectionPool& operator=(const ConnectionPool&) = delete;

    void Add(int socket);

private:
    struct State;

    std::shared_ptr<State> _state;
};

} // namespace Taleon::Standin

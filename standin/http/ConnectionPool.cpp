#include "http/ConnectionPool.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Taleon::Standin {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int READ_TIMEOUT_MS = 5000;
constexpr int WRITE_TIMEOUT_MS = 5000;
constexpr int WATCH_INTERVAL_MS = 1000;
constexpr std::size_t READ_CHUNK = 4096;

bool WaitFor(int socket, short events, int timeoutMs) {
    pollfd watched{.fd = socket, .events = events, .revents = 0};
    int ready = 0;
    while ((ready = ::poll(&watched, 1, timeoutMs)) < 0 && errno == EINTR) {
    }
    return ready > 0;
}

/// One client's socket, with the bytes read ahead of the request that is being parsed.
class Connection : public httplib::Stream {
public:
    explicit Connection(int socket) : _socket(socket) {}
    ~Connection() override { ::close(_socket); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool HasBuffered() const { return _next < _buffer.size(); }

    bool is_readable() const override { return HasBuffered() || WaitFor(_socket, POLLIN, READ_TIMEOUT_MS); }
    bool is_writable() const override { return WaitFor(_socket, POLLOUT, WRITE_TIMEOUT_MS); }

    ssize_t read(char* bytes, size_t size) override {
        if (!HasBuffered() && !Fill()) {
            return -1;
        }
        const size_t count = std::min(size, _buffer.size() - _next);
        std::copy_n(_buffer.data() + _next, count, bytes);
        _next += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        if (!is_writable()) {
            return -1;
        }
        ssize_t sent = 0;
        while ((sent = ::send(_socket, bytes, size, MSG_NOSIGNAL)) < 0 && errno == EINTR) {
        }
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(::getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(::getsockname, ip, port); }
    socket_t socket() const override { return _socket; }

private:
    bool Fill() {
        if (!WaitFor(_socket, POLLIN, READ_TIMEOUT_MS)) {
            return false;
        }
        _buffer.resize(READ_CHUNK);
        ssize_t count = 0;
        while ((count = ::recv(_socket, _buffer.data(), _buffer.size(), 0)) < 0 && errno == EINTR) {
        }
        _buffer.resize(static_cast<size_t>(std::max<ssize_t>(count, 0)));
        _next = 0;
        return count > 0;
    }

    void Address(int (*query)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        std::array<char, INET_ADDRSTRLEN> text{};
        if (query(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
            ::inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size())) {
            ip = text.data();
            port = ntohs(address.sin_port);
        }
    }

    int _socket;
    std::string _buffer;
    size_t _next = 0;
};

struct Parked {
    std::unique_ptr<Connection> Held;
    Clock::time_point Since;
};

} // namespace

struct ConnectionPool::State {
    State(std::chrono::seconds idleLimit, ServeOne serve)
        : IdleLimit(idleLimit), Serve(std::move(serve)), Wake(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}
    ~State() { ::close(Wake); }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    void Park(std::unique_ptr<Connection> connection) {
        {
            const std::lock_guard lock(Mutex);
            Idle.push_back({std::move(connection), Clock::now()});
        }
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(Wake, &one, sizeof one);
    }

    /// Runs on the one watcher thread.
    void Watch() {
        std::vector<pollfd> watched;
        while (!Stopping) {
            watched.assign(1, {.fd = Wake, .events = POLLIN, .revents = 0});
            {
                const std::lock_guard lock(Mutex);
                for (const Parked& parked : Idle) {
                    watched.push_back({.fd = parked.Held->socket(), .events = POLLIN, .revents = 0});
                }
            }
            if (::poll(watched.data(), watched.size(), WATCH_INTERVAL_MS) < 0 && errno != EINTR) {
                return;
            }
            if (watched[0].revents != 0) {
                std::uint64_t count = 0;
                [[maybe_unused]] const auto read = ::read(Wake, &count, sizeof count);
            }
            Dispatch(watched);
        }
    }

    /// Hands on the connections that have something to read, or have closed, and drops those idle for too long.
    /// Only this thread removes parked connections, so the first entries are still the ones that were polled.
    void Dispatch(const std::vector<pollfd>& watched) {
        const Clock::time_point now = Clock::now();
        std::vector<std::unique_ptr<Connection>> expired;
        {
            const std::lock_guard lock(Mutex);
            for (size_t i = watched.size() - 1; i > 0; --i) {
                Parked& parked = Idle[i - 1];
                if (watched[i].revents != 0) {
                    Ready.push_back(std::move(parked.Held));
                } else if (now - parked.Since > IdleLimit) {
                    expired.push_back(std::move(parked.Held));
                } else {
                    continue;
                }
                Idle.erase(Idle.begin() + static_cast<std::ptrdiff_t>(i - 1));
            }
        }
        HasWork.notify_all();
    }

    /// Runs on each worker thread.
    void Work() {
        while (true) {
            std::unique_lock lock(Mutex);
            HasWork.wait(lock, [this] { return !Ready.empty() || Stopping; });
            if (Stopping) {
                return;
            }
            std::unique_ptr<Connection> connection = std::move(Ready.front());
            Ready.pop_front();
            lock.unlock();
            ServeWhileBusy(std::move(connection));
        }
    }

    void ServeWhileBusy(std::unique_ptr<Connection> connection) {
        while (Serve(*connection)) {
            if (!connection->HasBuffered()) {
                Park(std::move(connection));
                return;
            }
        }
    }

    const std::chrono::seconds IdleLimit;
    const ServeOne Serve;
    const int Wake;
    std::atomic<bool> Stopping = false;
    std::mutex Mutex;
    std::condition_variable HasWork;
    std::deque<Parked> Idle;
    std::deque<std::unique_ptr<Connection>> Ready;
};

ConnectionPool::ConnectionPool(std::size_t workerCount, std::chrono::seconds idleLimit, ServeOne serve)
    : _state(std::make_shared<State>(idleLimit, std::move(serve))) {
    // The threads share the state, so that none outlives what it uses.
    std::thread([state = _state] { state->Watch(); }).detach();
    for (std::size_t i = 0; i < workerCount; ++i) {
        std::thread([state = _state] { state->Work(); }).detach();
    }
}

ConnectionPool::~ConnectionPool() {
    _state->Stopping = true;
    _state->HasWork.notify_all();
}

void ConnectionPool::Add(int socket) {
    _state->Park(std::make_unique<Connection>(socket));
}

} // namespace Taleon::Standin

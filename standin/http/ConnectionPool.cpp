#include "http/ConnectionPool.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

namespace Taleon::Standin {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int READ_TIMEOUT_MS = 5000;
constexpr int WRITE_TIMEOUT_MS = 5000;
constexpr int WATCH_INTERVAL_MS = 1000;
constexpr std::size_t READ_CHUNK = 64 * 1024;
constexpr std::size_t CHUNKS_AT_ONCE = 4;
/// Far longer than the head of any request that the library takes; a longer one is handed on to be refused.
constexpr std::size_t MAX_HEAD_BYTES = 64 * 1024;
constexpr std::string_view HEAD_END = "\r\n\r\n";

bool WaitFor(int socket, short events, int timeoutMs) {
    pollfd watched{.fd = socket, .events = events, .revents = 0};
    int ready = 0;
    while ((ready = ::poll(&watched, 1, timeoutMs)) < 0 && errno == EINTR) {
    }
    return ready > 0;
}

bool StartsWithName(std::string_view line, std::string_view name) {
    return line.size() > name.size() && line[name.size()] == ':' &&
           std::ranges::equal(line.substr(0, name.size()), name,
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

/// The value of a header of the head, without the blanks around it; the name in lower case.
std::optional<std::string_view> HeaderOf(std::string_view head, std::string_view name) {
    for (std::size_t start = head.find("\r\n"); start != std::string_view::npos && start + 2 < head.size();) {
        const std::size_t end = head.find("\r\n", start + 2);
        const std::string_view line = head.substr(start + 2, end - start - 2);
        if (StartsWithName(line, name)) {
            std::string_view value = line.substr(name.size() + 1);
            while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) {
                value.remove_prefix(1);
            }
            while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) {
                value.remove_suffix(1);
            }
            return value;
        }
        start = end;
    }
    return std::nullopt;
}

/// One client's socket, with the bytes read ahead of the request that is being parsed.
class Connection : public httplib::Stream {
public:
    explicit Connection(int socket) : _socket(socket) {}
    ~Connection() override { ::close(_socket); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool HasBuffered() const { return _next < _buffer.size(); }

    /// Reads what has come without waiting, up to a few chunks, so that a large body does not keep the watcher from
    /// the other connections. False once the client has closed or failed.
    bool Gather() {
        if (!HasBuffered()) {
            _deadline.reset();
        }
        _buffer.erase(0, _next);
        _next = 0;
        for (std::size_t chunk = 0; chunk < CHUNKS_AT_ONCE; ++chunk) {
            const std::size_t had = _buffer.size();
            _buffer.resize(had + READ_CHUNK);
            ssize_t count = 0;
            while ((count = ::recv(_socket, _buffer.data() + had, READ_CHUNK, MSG_DONTWAIT)) < 0 && errno == EINTR) {
            }
            _buffer.resize(had + static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
            if (count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
                return false;
            }
            if (count < 0 || static_cast<std::size_t>(count) < READ_CHUNK) {
                return true;
            }
        }
        return true;
    }

    /// Whether the buffer holds a request's head and its declared body, or enough to hand on a request that the
    /// library refuses at once: a head too long, a body too large. A chunked body is read by the worker.
    bool HoldsRequest(std::size_t maxBody) const {
        const std::string_view pending(_buffer.data() + _next, _buffer.size() - _next);
        const std::size_t headEnd = pending.find(HEAD_END);
        if (headEnd == std::string_view::npos) {
            return pending.size() > MAX_HEAD_BYTES;
        }
        const std::string_view head = pending.substr(0, headEnd + HEAD_END.size());
        if (HeaderOf(head, "transfer-encoding")) {
            return true;
        }
        const std::optional<std::string_view> declared = HeaderOf(head, "content-length");
        std::size_t length = 0;
        if (!declared ||
            std::from_chars(declared->data(), declared->data() + declared->size(), length).ec != std::errc{} ||
            length > maxBody) {
            return true;
        }
        return pending.size() - head.size() >= length;
    }

    /// Counts from the first byte of a request that is still coming.
    void StartDeadline(std::chrono::milliseconds arrival) {
        if (!_deadline && HasBuffered()) {
            _deadline = Clock::now() + arrival;
        }
    }
    bool IsPastDeadline(Clock::time_point now) const { return _deadline && now > *_deadline; }
    void ClearDeadline() { _deadline.reset(); }

    bool is_readable() const override { return HasBuffered() || WaitFor(_socket, POLLIN, ReadTimeoutMs()); }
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
    /// A worker waits for the rest of a request no longer than its deadline allows.
    int ReadTimeoutMs() const {
        if (!_deadline) {
            return READ_TIMEOUT_MS;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*_deadline - Clock::now()).count();
        return static_cast<int>(std::clamp<long long>(left, 0, READ_TIMEOUT_MS));
    }

    bool Fill() {
        if (!WaitFor(_socket, POLLIN, ReadTimeoutMs())) {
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
    std::optional<Clock::time_point> _deadline;
};

struct Parked {
    std::unique_ptr<Connection> Held;
    Clock::time_point Since;
};

/// What the watcher found on a polled connection.
enum class Arrival { NOTHING, WHOLE, PART, CLOSED };

} // namespace

struct ConnectionPool::State {
    State(Limits limits, ServeOne serve)
        : Bounds(limits), Serve(std::move(serve)), Wake(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}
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
        std::vector<Connection*> polled;
        while (!Stopping) {
            watched.assign(1, {.fd = Wake, .events = POLLIN, .revents = 0});
            polled.clear();
            {
                const std::lock_guard lock(Mutex);
                for (const Parked& parked : Idle) {
                    watched.push_back({.fd = parked.Held->socket(), .events = POLLIN, .revents = 0});
                    polled.push_back(parked.Held.get());
                }
            }
            if (::poll(watched.data(), watched.size(), WATCH_INTERVAL_MS) < 0 && errno != EINTR) {
                return;
            }
            if (watched[0].revents != 0) {
                std::uint64_t count = 0;
                [[maybe_unused]] const auto read = ::read(Wake, &count, sizeof count);
            }
            Dispatch(Gather(watched, polled));
        }
    }

    /// Reads what came on each polled connection, outside the lock: only this thread touches a parked connection.
    std::vector<Arrival> Gather(const std::vector<pollfd>& watched, const std::vector<Connection*>& polled) const {
        std::vector<Arrival> arrivals(polled.size(), Arrival::NOTHING);
        for (std::size_t i = 0; i < polled.size(); ++i) {
            if (watched[i + 1].revents == 0) {
                continue;
            }
            Connection& connection = *polled[i];
            // A client may close its side once it has sent the request.
            const bool open = connection.Gather();
            if (connection.HoldsRequest(Bounds.BodyBytes)) {
                arrivals[i] = Arrival::WHOLE;
            } else if (!open) {
                arrivals[i] = Arrival::CLOSED;
            } else {
                connection.StartDeadline(Bounds.Arrival);
                arrivals[i] = Arrival::PART;
            }
        }
        return arrivals;
    }

    /// Hands on the connections whose request has come, and drops those that closed, those whose request is late and
    /// those idle for too long. Only this thread removes parked connections, so the first entries are still the ones
    /// that were polled.
    void Dispatch(const std::vector<Arrival>& arrivals) {
        const Clock::time_point now = Clock::now();
        std::vector<std::unique_ptr<Connection>> dropped;
        {
            const std::lock_guard lock(Mutex);
            for (std::size_t i = arrivals.size(); i > 0; --i) {
                Parked& parked = Idle[i - 1];
                const Arrival arrival = arrivals[i - 1];
                const bool waiting = parked.Held->HasBuffered();
                if (arrival == Arrival::WHOLE) {
                    Ready.push_back(std::move(parked.Held));
                } else if (arrival == Arrival::CLOSED || parked.Held->IsPastDeadline(now) ||
                           (!waiting && now - parked.Since > Bounds.Idle)) {
                    dropped.push_back(std::move(parked.Held));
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
            ServeWhileReady(std::move(connection));
        }
    }

    /// Serves the requests that have come whole, and parks the connection for the rest.
    void ServeWhileReady(std::unique_ptr<Connection> connection) {
        // A request handed on unfinished (a chunked body) may take the rest of its time.
        connection->StartDeadline(Bounds.Arrival);
        while (Serve(*connection)) {
            connection->ClearDeadline();
            if (!connection->HoldsRequest(Bounds.BodyBytes)) {
                connection->StartDeadline(Bounds.Arrival);
                Park(std::move(connection));
                return;
            }
        }
    }

    const Limits Bounds;
    const ServeOne Serve;
    const int Wake;
    std::atomic<bool> Stopping = false;
    std::mutex Mutex;
    std::condition_variable HasWork;
    std::deque<Parked> Idle;
    std::deque<std::unique_ptr<Connection>> Ready;
};

ConnectionPool::ConnectionPool(Limits limits, ServeOne serve)
    : _state(std::make_shared<State>(limits, std::move(serve))) {
    // The threads share the state, so that none outlives what it uses.
    std::thread([state = _state] { state->Watch(); }).detach();
    for (std::size_t i = 0; i < limits.Workers; ++i) {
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

#include "http/Listener.h"

#include "http/ConnectionPool.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace Taleon::Standin {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr std::chrono::seconds IDLE_CONNECTION_LIMIT{120};
/// Loopback carries the largest body in well under a second; a client that takes longer is holding the server.
constexpr std::chrono::seconds REQUEST_ARRIVAL_LIMIT{10};
/// The largest bundle takes a reader on loopback a fraction of a second.
constexpr std::chrono::seconds ANSWER_WRITE_LIMIT{30};
/// Room for a few of the largest bodies that any path takes; others wait their turn.
constexpr std::size_t BODIES_IN_FLIGHT = std::size_t{64} << 20;
/// Enough for the requests that tests hold open, with room to spare.
constexpr std::size_t SERVING_THREADS = 64;

/// As many as the processor runs at once, and never so few that one slow answer holds up all the others.
std::size_t AnsweringAtOnce() {
    constexpr std::size_t FEWEST = 4;
    return std::max<std::size_t>(FEWEST, std::thread::hardware_concurrency());
}

int BoundSocket(int port) {
    const int listening = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    // Without it, a restarted server would wait for the old connections to time out; it lets no two servers share.
    ::setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    ::inet_pton(AF_INET, LOOPBACK, &address.sin_addr);
    // The backlog is wide, so that parallel downloads do not wait for their connections.
    if (listening < 0 || ::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listening, SOMAXCONN) != 0) {
        if (listening >= 0) {
            ::close(listening);
        }
        throw std::runtime_error("cannot listen on port " + std::to_string(port));
    }
    return listening;
}

int PortOf(int socket) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

} // namespace

Listener::Listener(int port) : _socket(BoundSocket(port)) {
    _baseUrl = std::string("http://") + LOOPBACK + ":" + std::to_string(PortOf(_socket));
}

Listener::~Listener() {
    ::close(_socket);
}

void Listener::Serve(const Admitter& admit, const Responder& respond) {
    ConnectionPool pool({.Workers = SERVING_THREADS,
                         .Answering = AnsweringAtOnce(),
                         .Idle = IDLE_CONNECTION_LIMIT,
                         .Arrival = REQUEST_ARRIVAL_LIMIT,
                         .Answer = ANSWER_WRITE_LIMIT,
                         .BodiesInFlight = BODIES_IN_FLIGHT},
                        admit, respond);
    while (true) {
        const int client = ::accept4(_socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            if (errno == EMFILE || errno == ENFILE) {
                // Out of descriptors, the server goes on with those it has until some close.
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                continue;
            }
            throw std::runtime_error(std::string("cannot accept connections: ") + std::strerror(errno));
        }
        const int on = 1;
        ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        pool.Add(client);
    }
}

} // namespace Taleon::Standin

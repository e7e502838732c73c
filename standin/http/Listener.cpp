#include "http/Listener.h"

#include "base/Record.h"
#include "http/Front.h"
#include "http/HandlerPool.h"
#include "http/Session.h"

#include <boost/asio/strand.hpp>

#include <sys/resource.h>
#include <sys/socket.h>

#include <iostream>
#include <thread>

namespace Taleon::Standin {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using IoError = boost::system::error_code;

constexpr const char* LOOPBACK = "127.0.0.1";
/// Room for a few of the largest bodies that any path takes.
constexpr std::size_t BODIES_IN_FLIGHT = std::size_t{64} << 20;
/// Of that, the room that only short bodies take: hundreds of requests of our clients, which a crowd of senders that
/// promise long bodies and hold them never takes.
constexpr std::size_t KEPT_FOR_SHORT_BODIES = std::size_t{16} << 20;
/// Room for five hundred heads of the longest that are read, beside any number of the heads that our clients send.
constexpr std::size_t HEADS_IN_FLIGHT = std::size_t{32} << 20;
/// The memory that the answers being written may hold: their short texts, and what their clients have not yet
/// taken of the short rests of their own bytes. Anything longer lies in their file.
constexpr std::size_t ANSWERS_IN_FLIGHT = std::size_t{64} << 20;
/// Enough for the requests that tests hold open, with room to spare.
constexpr std::size_t HANDLER_THREADS = 64;
/// Descriptors kept for what handlers open (the database and its journal for each reader, content files) and for
/// the listener, beside the connections.
constexpr std::size_t DESCRIPTOR_RESERVE = 96;
/// Connections shed at once when the descriptors run out all the same.
constexpr std::size_t SHED_ON_EXHAUSTION = 16;
constexpr std::chrono::milliseconds ACCEPT_BACK_OFF{10};

/// Ends the process, so that whoever started it sees that it no longer serves.
[[noreturn]] void Fail(const std::string& why) {
    std::cerr << "taleon-standin: " << why << std::endl;
    std::_Exit(EXIT_FAILURE);
}

/// As many as the processor runs at once, and never so few that one slow answer holds up all the others.
std::size_t AnsweringAtOnce() {
    constexpr std::size_t FEWEST = 4;
    return std::max<std::size_t>(FEWEST, std::thread::hardware_concurrency());
}

std::size_t SocketThreads() {
    return std::clamp<std::size_t>(std::thread::hardware_concurrency() / 4, 2, 4);
}

/// The connections that the descriptors allow: the soft limit is raised as far as the hard one lets it, and a
/// reserve is kept for the files that handlers open.
std::size_t ConnectionCapacity() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        return 1024 - DESCRIPTOR_RESERVE;
    }
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
        ::getrlimit(RLIMIT_NOFILE, &limit);
    }
    const auto descriptors = static_cast<std::size_t>(std::min<rlim_t>(limit.rlim_cur, 1 << 20));
    const std::size_t reserve = std::max(DESCRIPTOR_RESERVE, descriptors / 8);
    return descriptors > 2 * reserve ? descriptors - reserve : descriptors / 2;
}

/// Errors of accept that pass: out of descriptors or memory for now, or a connection that failed before it was taken.
bool IsPassing(const IoError& error) {
    switch (error.value()) {
    case EMFILE:
    case ENFILE:
    case ENOBUFS:
    case ENOMEM:
    case ECONNABORTED:
    case EINTR:
    case EAGAIN:
    case EPROTO:
    case EPERM:
    case ENETDOWN:
    case ENOPROTOOPT:
    case EHOSTDOWN:
    case ENONET:
    case EHOSTUNREACH:
    case EOPNOTSUPP:
    case ENETUNREACH:
    case ETIMEDOUT: return error.category() == boost::system::system_category();
    default: return false;
    }
}

bool IsOutOfDescriptors(const IoError& error) {
    return error.category() == boost::system::system_category() && (error.value() == EMFILE || error.value() == ENFILE);
}

} // namespace

Listener::Front::Front(int port, std::size_t capacity, const std::filesystem::path& folder)
    : Acceptor(Io),
      Open(capacity),
      Bodies(BODIES_IN_FLIGHT, KEPT_FOR_SHORT_BODIES),
      Heads(HEADS_IN_FLIGHT),
      Answers(ANSWERS_IN_FLIGHT, folder),
      Working(asio::make_work_guard(Io)) {
    // The stored texts that answers send in place are held, and counted, with the answers that send them.
    HoldCarriedTextsWith([this](const std::string& name, const TextOpener& open) { return Answers.Hold(name, open); });
    const tcp::endpoint endpoint(asio::ip::make_address(LOOPBACK), static_cast<unsigned short>(port));
    IoError error;
    Acceptor.open(endpoint.protocol(), error);
    // Without it, a restarted server would wait for the old connections to time out; it lets no two servers share.
    if (!error) {
        Acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    }
    if (!error) {
        Acceptor.bind(endpoint, error);
    }
    // The backlog is wide, so that parallel downloads do not wait for their connections.
    if (!error) {
        Acceptor.listen(asio::socket_base::max_listen_connections, error);
    }
    if (error) {
        throw std::runtime_error("cannot listen on port " + std::to_string(port));
    }
}

void Listener::Front::AcceptAll() {
    while (true) {
        IoError error;
        try {
            tcp::socket socket(asio::make_strand(Io));
            Acceptor.accept(socket, error);
            if (!error) {
                Serve(std::move(socket));
                continue;
            }
        } catch (const std::exception& failure) {
            // What failed was the one connection's, its first request too: the next is accepted as ever.
            std::cerr << "taleon-standin: a connection failed: " << failure.what() << '\n';
            continue;
        }
        if (!IsPassing(error)) {
            Fail("cannot accept connections: " + error.message());
        }
        // Out of descriptors all the same: the idlest connections make room, and the next accept waits a moment.
        if (IsOutOfDescriptors(error)) {
            Open.ShedIdlest(SHED_ON_EXHAUSTION);
        }
        std::this_thread::sleep_for(ACCEPT_BACK_OFF);
    }
}

void Listener::Front::Serve(tcp::socket socket) {
    IoError ignored;
    // Before the descriptors run out, the connections that have waited longest for a request give way.
    const std::size_t staying = Open.Staying() + 1;
    if (staying > Open.Capacity() && Open.ShedIdlest(staying - Open.Capacity()) == 0) {
        socket.close(ignored);
        return;
    }
    socket.set_option(tcp::no_delay(true), ignored);
    // Counted once it is made, so that a connection that memory leaves unmade is not counted open for ever: the
    // session's end counts it closed.
    const auto session = std::make_shared<Session>(std::move(socket), *this);
    Open.Opened();
    session->Start();
}

Listener::Listener(int port, const std::filesystem::path& folder)
    : _front(std::make_unique<Front>(port, ConnectionCapacity(), folder)) {
    _baseUrl = std::string("http://") + LOOPBACK + ":" + std::to_string(_front->Acceptor.local_endpoint().port());
}

Listener::~Listener() = default;

void Listener::ShutDownListening() {
    ::shutdown(_front->Acceptor.native_handle(), SHUT_RDWR);
}

Listener::Held Listener::AnswersHeld() const {
    return {.Memory = _front->Answers.InMemory(),
            .InFile = _front->Answers.File().BytesKept(),
            .Disk = _front->Answers.File().DiskBytes()};
}

void Listener::Serve(const Admitter& admit, const Responder& respond, const QuickResponder& answerAtOnce,
                     const WritesOf& writes) {
    _front->Admit = admit;
    _front->Writes = writes;
    _front->Respond = respond;
    _front->AnswerAtOnce = answerAtOnce;
    // The handlers' threads run until the process ends, as the requests that they hold may.
    _front->Handlers = new HandlerPool(HANDLER_THREADS, AnsweringAtOnce());
    // The sockets' threads serve until the process ends, and return only when serving has stopped.
    const auto run = [this] {
        while (true) {
            try {
                _front->Io.run();
                return;
            } catch (const std::exception& error) {
                // What threw was one connection's: it is gone, and the others are served on.
                std::cerr << "taleon-standin: a connection failed: " << error.what() << '\n';
            }
        }
    };
    for (std::size_t i = 0; i < SocketThreads(); ++i) {
        std::thread([run] {
            run();
            Fail("the server stopped serving");
        }).detach();
    }
    _front->AcceptAll();
}

} // namespace Taleon::Standin

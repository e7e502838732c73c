#include "http/Listener.h"

#include "http/HandlerPool.h"
#include "http/Messages.h"
#include "http/Site.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

#include <malloc.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <iostream>
#include <list>
#include <thread>

namespace Taleon::Standin {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using IoError = boost::system::error_code;

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr std::chrono::seconds IDLE_CONNECTION_LIMIT{120};
/// Loopback carries the largest body in well under a second; a client that takes longer is holding the server.
constexpr std::chrono::seconds REQUEST_ARRIVAL_LIMIT{10};
/// The largest bundle takes a reader on loopback a fraction of a second.
constexpr std::chrono::seconds ANSWER_WRITE_LIMIT{30};
/// How long a connection that is closing after its answer reads on: closed at once, with the rest of a request still
/// unread, it would reset, and the client might lose the answer.
constexpr std::chrono::seconds LINGER{2};
/// Room for a few of the largest bodies that any path takes.
constexpr std::size_t BODIES_IN_FLIGHT = std::size_t{64} << 20;
/// A chunked body takes room from the budget in steps of this, as it grows.
constexpr std::size_t CHUNKED_STEP = std::size_t{64} << 10;
/// Far longer than the head of any request that a client of ours sends.
constexpr std::uint32_t MAX_HEAD_BYTES = 64 * 1024;
/// A body that has come whole with its head is no longer than this, and is taken without asking its path first.
constexpr std::size_t EARLY_BODY_BYTES = 64 * 1024;
/// What a head's first read takes of the bytes that have come: far more than a head of our clients', and all that a
/// client that sends more makes the server hold before its path is known.
constexpr std::size_t FIRST_READ_BYTES = 4 * 1024;
/// Enough for the requests that tests hold open, with room to spare.
constexpr std::size_t HANDLER_THREADS = 64;
/// Descriptors kept for what handlers open (the database and its journal for each reader, content files) and for
/// the listener, beside the connections.
constexpr std::size_t DESCRIPTOR_RESERVE = 96;
/// Connections shed at once when the descriptors run out all the same.
constexpr std::size_t SHED_ON_EXHAUSTION = 16;
constexpr std::chrono::milliseconds ACCEPT_BACK_OFF{10};
/// Once this many connections have closed since the last time, freed memory goes back to the system.
constexpr std::size_t TRIM_AFTER_CLOSES = 1000;
constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr int HEAD_TOO_LONG = 431;
constexpr int BAD_REQUEST = 400;

/// Ends the process, so that whoever started it sees that it no longer serves.
[[noreturn]] void Fail(const std::string& why) {
    std::cerr << "taleon-standin: " << why << std::endl;
    std::_Exit(EXIT_FAILURE);
}

void Log(const std::string& what) {
    std::cerr << "taleon-standin: " << what << '\n';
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

/// The bytes that bodies may hold at once, over the whole server.
class Budget {
public:
    explicit Budget(std::size_t limit) : _limit(limit) {}

    std::size_t Limit() const { return _limit; }

    bool TryTake(std::size_t bytes) {
        const std::lock_guard lock(_mutex);
        if (bytes > _limit - _held) {
            return false;
        }
        _held += bytes;
        return true;
    }

    void Give(std::size_t bytes) {
        const std::lock_guard lock(_mutex);
        _held -= bytes;
    }

private:
    std::mutex _mutex;
    const std::size_t _limit;
    std::size_t _held = 0;
};

class Session;

/// The open connections, with those that wait for a request in the order they began to wait, so that the idlest are
/// shed first when descriptors run short.
class Connections {
public:
    explicit Connections(std::size_t capacity) : _capacity(capacity) {}

    std::size_t Capacity() const { return _capacity; }

    void Opened() { ++_open; }
    /// Says whether freed memory is due to go back to the system.
    bool Closed(bool wasShed);

    /// Open connections that are not being shed.
    std::size_t Staying() const { return _open - _shedding; }

    void BeginWaiting(const std::shared_ptr<Session>& session);
    void EndWaiting(Session& session);
    /// Closes up to `count` of the connections that have waited longest, and says how many.
    std::size_t ShedIdlest(std::size_t count);

private:
    const std::size_t _capacity;
    std::atomic<std::size_t> _open = 0;
    std::atomic<std::size_t> _shedding = 0;
    std::atomic<std::size_t> _closedSinceTrim = 0;
    std::mutex _mutex;
    std::list<std::weak_ptr<Session>> _waiting;
};

} // namespace

struct Listener::Front {
    Front(int port, std::size_t capacity) : Acceptor(Io), Open(capacity), Backoff(Io) {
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

    void Accept();
    void Accepted(const IoError& error, tcp::socket socket);

    asio::io_context Io;
    tcp::acceptor Acceptor;
    Connections Open;
    Budget Bodies{BODIES_IN_FLIGHT};
    HandlerPool* Handlers = nullptr;
    Admitter Admit;
    Responder Respond;
    QuickResponder AnswerAtOnce;
    asio::steady_timer Backoff;
};

namespace {

/// What a connection does now.
enum class Stage { WAITING, HEAD, ADMITTING, BODY, ANSWERING, WRITING, LINGERING };

/// One client's connection: it waits for a request holding no buffer, reads the head, has the request admitted
/// before any of its body is read, reads the body within what the path takes and the budget has room for, has it
/// answered, and writes the answer. Everything but the handlers runs on the connection's strand.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, Listener::Front& front)
        : _socket(std::move(socket)), _timer(_socket.get_executor()), _front(front) {}

    ~Session() {
        ReleaseBody();
        if (_front.Open.Closed(WasShed)) {
            malloc_trim(0);
        }
    }

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void Start() {
        // The socket's own reads and writes never block, so that what has come is read at once (`ReadWhatHasCome`).
        IoError ignored;
        _socket.non_blocking(true, ignored);
        AwaitRequest(false);
    }

    /// From the registry, on any thread: closes the connection if it still waits for a request.
    void Shed() {
        asio::post(_socket.get_executor(), [self = shared_from_this()] {
            if (self->_stage == Stage::WAITING) {
                IoError ignored;
                self->_socket.close(ignored);
            }
        });
    }

    // Kept by the registry, under its mutex.
    std::optional<std::list<std::weak_ptr<Session>>::iterator> WaitingAt;
    bool WasShed = false;

private:
    /// Waits for the next request with no buffer held: a pipelined one, or one that has come while the last answer
    /// went out, is begun at once.
    void AwaitRequest(bool answeredOne) {
        _stage = Stage::WAITING;
        _parser.reset();
        if (_buffer.size() > 0 || (answeredOne && HasCome())) {
            BeginHead();
            return;
        }
        _buffer.shrink_to_fit();
        _front.Open.BeginWaiting(shared_from_this());
        Arm(Clock::now() + IDLE_CONNECTION_LIMIT);
        _socket.async_wait(tcp::socket::wait_read, [self = shared_from_this()](const IoError& error) {
            self->_front.Open.EndWaiting(*self);
            if (!error && self->_socket.is_open()) {
                self->BeginHead();
            }
        });
    }

    /// The request's time to arrive, body and all, counts from its first byte, which is here.
    void BeginHead() {
        _stage = Stage::HEAD;
        _arrival = Clock::now() + REQUEST_ARRIVAL_LIMIT;
        Arm(_arrival);
        _parser.emplace();
        _parser->header_limit(MAX_HEAD_BYTES);
        // The path's own bound is set once the head is known.
        _parser->body_limit(boost::none);
        if (IoError error; ReadWhatHasCome(error, [&] {
                const std::size_t waiting = _socket.available(error);
                _buffer.reserve(std::min(_buffer.size() + std::min(waiting, FIRST_READ_BYTES), _buffer.max_size()));
                http::read_header(_socket, _buffer, *_parser, error);
            })) {
            HeadRead(error);
            return;
        }
        http::async_read_header(
            _socket, _buffer, *_parser,
            [self = shared_from_this()](const IoError& error, std::size_t) { self->HeadRead(error); });
    }

    /// Whether bytes wait to be read.
    bool HasCome() {
        IoError error;
        return _socket.available(error) > 0 && !error;
    }

    /// Runs `read`, which reads on the socket without waiting, and says whether it went as far as it could: where it
    /// would have waited, the same read is to be waited for. On a busy server every trip through the sockets' queue is
    /// a wait behind other connections, and a request read a step at a time as its bytes are handed over waits for each
    /// step: what has come is read here and now.
    static bool ReadWhatHasCome(IoError& error, const std::function<void()>& read) {
        read();
        return error != asio::error::would_block && error != asio::error::try_again;
    }

    void HeadRead(const IoError& error) {
        if (error) {
            if (error == http::error::header_limit) {
                Refuse(BareAnswer(HEAD_TOO_LONG));
            } else if (IsMalformed(error)) {
                Refuse(BareAnswer(BAD_REQUEST));
            } else {
                Close();
            }
            return;
        }
        int refusal = 0;
        _head = ReadHead(_parser->get().base(), _parser->chunked(), refusal);
        _keepAlive = _parser->keep_alive();
        if (refusal != 0) {
            Refuse(BareAnswer(refusal));
            return;
        }
        // A body that came whole with its head is held already, and is shorter than any path takes: the handler checks
        // its path and token as it runs. Only a body still to come waits for them.
        if (TakeEarlyBody()) {
            HandOver(false);
            return;
        }
        _stage = Stage::ADMITTING;
        Disarm();
        _front.Handlers->Run(
            [self = shared_from_this()] {
                Admission admission;
                try {
                    admission = self->_front.Admit(self->_head.Fields);
                } catch (const std::exception& error) {
                    Log("a request could not be admitted: " + std::string(error.what()));
                    admission.Refusal = ErrorAnswer(ErrorCode::INTERNAL, "internal error");
                }
                asio::post(self->_socket.get_executor(), [self, admission = std::move(admission)]() mutable {
                    self->Admitted(std::move(admission));
                });
            },
            // Short, and for a client that has begun to send: it goes before requests not yet begun.
            true);
    }

    static bool IsMalformed(const IoError& error) {
        return error.category() == http::make_error_code(http::error::bad_target).category() &&
               error != http::error::end_of_stream && error != http::error::partial_message;
    }

    /// Reads a short body that has come whole, which the head's first read may have taken only in part.
    bool TakeEarlyBody() {
        if (_parser->is_done()) {
            return true;
        }
        const auto length = _parser->content_length();
        IoError error;
        if (!length || *length > EARLY_BODY_BYTES || _buffer.size() + _socket.available(error) < *length || error) {
            return false;
        }
        _buffer.reserve(std::max(_buffer.size(), static_cast<std::size_t>(*length)));
        http::read(_socket, _buffer, *_parser, error);
        return !error && _parser->is_done();
    }

    void Admitted(Admission admission) {
        _admitted = std::move(admission);
        if (!_socket.is_open()) {
            return;
        }
        if (_admitted.Refusal) {
            Refuse(*_admitted.Refusal);
            return;
        }
        if (const auto length = _parser->content_length()) {
            if (*length > _admitted.BodyBytes || *length > _front.Bodies.Limit()) {
                Refuse(_admitted.Oversize);
                return;
            }
            // Room for the whole body is taken before any of it is read; without room, the client is told at once.
            if (!Reserve(*length)) {
                Refuse(Unavailable());
                return;
            }
        } else {
            _parser->body_limit(_admitted.BodyBytes);
            _parser->on_chunk_header(_onChunk);
        }
        _stage = Stage::BODY;
        Arm(_arrival);
        if (!_head.ExpectsContinue) {
            ReadBody();
            return;
        }
        asio::async_write(_socket, asio::buffer(CONTINUE.data(), CONTINUE.size()),
                          [self = shared_from_this()](const IoError& error, std::size_t) {
                              if (error) {
                                  self->Close();
                              } else {
                                  self->ReadBody();
                              }
                          });
    }

    bool Reserve(std::size_t bytes) {
        if (bytes <= _reserved) {
            return true;
        }
        if (!_front.Bodies.TryTake(bytes - _reserved)) {
            return false;
        }
        _reserved = bytes;
        return true;
    }

    void ReleaseBody() {
        if (_reserved > 0) {
            _front.Bodies.Give(_reserved);
            _reserved = 0;
        }
    }

    /// A chunk takes its room before it is read.
    void ChunkComes(std::uint64_t size, IoError& error) {
        const std::size_t wanted = _parser->get().body().size() + static_cast<std::size_t>(size);
        if (wanted > _reserved && !Reserve((wanted / CHUNKED_STEP + 1) * CHUNKED_STEP)) {
            _noRoom = true;
            error = http::error::body_limit;
        }
    }

    void ReadBody() {
        if (IoError error; ReadWhatHasCome(error, [&] {
                if (const auto length = _parser->content_length()) {
                    // The next read takes all that it may, not a doubling of the few bytes that came with the head.
                    _buffer.reserve(std::min(_buffer.size() + static_cast<std::size_t>(*length), _buffer.max_size()));
                }
                http::read(_socket, _buffer, *_parser, error);
            })) {
            BodyRead(error);
            return;
        }
        http::async_read(_socket, _buffer, *_parser,
                         [self = shared_from_this()](const IoError& error, std::size_t) { self->BodyRead(error); });
    }

    void BodyRead(const IoError& error) {
        if (_noRoom) {
            Refuse(Unavailable());
        } else if (error == http::error::body_limit) {
            Refuse(_admitted.Oversize);
        } else if (IsMalformed(error)) {
            Refuse(BareAnswer(BAD_REQUEST));
        } else if (error) {
            Close();
        } else {
            HandOver(true);
        }
    }

    /// Answers the whole request at once where it needs no handler, else hands it to one. One whose body has come
    /// holds its room in the budget and goes first.
    void HandOver(bool first) {
        _stage = Stage::ANSWERING;
        Disarm();
        auto request = std::make_shared<Request>(_head.Fields);
        std::string body = std::move(_parser->get().body());
        request->Form = request->Method != "POST" ? _head.Query : _head.IsMultipart ? "" : std::move(body);
        body = {};
        // A request that needs no handler does not wait behind those that do.
        if (std::optional<Standin::Answer> answer = Guard([&] { return _front.AnswerAtOnce(*request); })) {
            Answered(std::move(*answer));
            return;
        }
        _front.Handlers->Run(
            [self = shared_from_this(), request]() mutable {
                Standin::Answer answer = *Guard([&] { return std::optional(self->_front.Respond(*request)); });
                request.reset();
                asio::post(self->_socket.get_executor(),
                           [self, answer = std::move(answer)]() mutable { self->Answered(std::move(answer)); });
            },
            first);
    }

    /// What `answer` gives, or an error answer where it throws.
    static std::optional<Standin::Answer> Guard(const std::function<std::optional<Standin::Answer>()>& answer) {
        try {
            return answer();
        } catch (const std::exception& error) {
            Log("a request failed unanswered: " + std::string(error.what()));
            return ErrorAnswer(ErrorCode::INTERNAL, "internal error");
        }
    }

    void Answered(Standin::Answer answer) {
        ReleaseBody();
        _parser.reset();
        const bool keepAlive = _keepAlive && !answer.Dropped;
        Write(std::make_shared<const Standin::Answer>(std::move(answer)), keepAlive);
    }

    /// Answers without reading the body: the connection closes after the answer.
    void Refuse(Standin::Answer answer) {
        ReleaseBody();
        _parser.reset();
        Write(std::make_shared<const Standin::Answer>(std::move(answer)), false);
    }

    void Write(std::shared_ptr<const Standin::Answer> answer, bool keepAlive) {
        _stage = Stage::WRITING;
        _answer = std::move(answer);
        _reply.emplace(ReplyTo(_head, *_answer, keepAlive));
        _serializer.emplace(_reply->Message);
        Arm(Clock::now() + ANSWER_WRITE_LIMIT);
        auto written = [self = shared_from_this(), keepAlive](const IoError& error, std::size_t) {
            self->_serializer.reset();
            self->_reply.reset();
            self->_answer.reset();
            if (error || !keepAlive) {
                self->Close();
            } else {
                self->AwaitRequest(true);
            }
        };
        // A dropped answer breaks off after its head, as a server that fails would.
        if (_reply->WithBody) {
            http::async_write(_socket, *_serializer, std::move(written));
        } else {
            http::async_write_header(_socket, *_serializer, std::move(written));
        }
    }

    /// Ends the connection after its answer, reading and dropping what the client still sends for a while.
    void Close() {
        _stage = Stage::LINGERING;
        _parser.reset();
        _buffer.clear();
        _buffer.shrink_to_fit();
        IoError error;
        _socket.shutdown(tcp::socket::shutdown_send, error);
        if (error) {
            _socket.close(error);
            Disarm();
            return;
        }
        Arm(Clock::now() + LINGER);
        Drain();
    }

    void Drain() {
        if (!_drained) {
            _drained = std::make_unique<std::array<char, 16 * 1024>>();
        }
        _socket.async_read_some(asio::buffer(*_drained),
                                [self = shared_from_this()](const IoError& error, std::size_t) {
                                    if (error) {
                                        IoError ignored;
                                        self->_socket.close(ignored);
                                        self->Disarm();
                                    } else {
                                        self->Drain();
                                    }
                                });
    }

    /// Closes the connection at `when`, unless armed again or disarmed before.
    void Arm(Clock::time_point when) {
        _timer.expires_at(when);
        _timer.async_wait([self = shared_from_this(), generation = ++_generation](const IoError& error) {
            if (!error && generation == self->_generation) {
                IoError ignored;
                self->_socket.close(ignored);
            }
        });
    }

    void Disarm() {
        ++_generation;
        _timer.cancel();
    }

    tcp::socket _socket;
    asio::steady_timer _timer;
    std::uint64_t _generation = 0;
    Listener::Front& _front;
    Stage _stage = Stage::WAITING;
    /// Grown as bytes come and let go while the connection waits.
    beast::flat_buffer _buffer{MAX_HEAD_BYTES + EARLY_BODY_BYTES};
    std::optional<http::request_parser<http::string_body>> _parser;
    std::function<void(std::uint64_t, std::string_view, IoError&)> _onChunk =
        [this](std::uint64_t size, std::string_view, IoError& error) { ChunkComes(size, error); };
    RequestHead _head;
    bool _keepAlive = false;
    Clock::time_point _arrival;
    Admission _admitted;
    std::size_t _reserved = 0;
    bool _noRoom = false;
    std::shared_ptr<const Standin::Answer> _answer;
    std::optional<Reply> _reply;
    std::optional<http::response_serializer<http::span_body<const char>>> _serializer;
    std::unique_ptr<std::array<char, 16 * 1024>> _drained;
};

bool Connections::Closed(bool wasShed) {
    --_open;
    if (wasShed) {
        --_shedding;
    }
    return ++_closedSinceTrim % TRIM_AFTER_CLOSES == 0;
}

void Connections::BeginWaiting(const std::shared_ptr<Session>& session) {
    const std::lock_guard lock(_mutex);
    if (!session->WaitingAt) {
        session->WaitingAt = _waiting.insert(_waiting.end(), session);
    }
}

void Connections::EndWaiting(Session& session) {
    const std::lock_guard lock(_mutex);
    if (session.WaitingAt) {
        _waiting.erase(*session.WaitingAt);
        session.WaitingAt.reset();
    }
}

std::size_t Connections::ShedIdlest(std::size_t count) {
    std::vector<std::shared_ptr<Session>> shed;
    {
        const std::lock_guard lock(_mutex);
        while (shed.size() < count && !_waiting.empty()) {
            std::shared_ptr<Session> session = _waiting.front().lock();
            _waiting.pop_front();
            if (session) {
                session->WaitingAt.reset();
                session->WasShed = true;
                ++_shedding;
                shed.push_back(std::move(session));
            }
        }
    }
    for (const auto& session : shed) {
        session->Shed();
    }
    return shed.size();
}

} // namespace

void Listener::Front::Accept() {
    Acceptor.async_accept(asio::make_strand(Io),
                          [this](const IoError& error, tcp::socket socket) { Accepted(error, std::move(socket)); });
}

void Listener::Front::Accepted(const IoError& error, tcp::socket socket) {
    if (error) {
        if (!IsPassing(error)) {
            Fail("cannot accept connections: " + error.message());
        }
        // Out of descriptors all the same: the idlest connections make room, and the next accept waits a moment.
        if (IsOutOfDescriptors(error)) {
            Open.ShedIdlest(SHED_ON_EXHAUSTION);
        }
        Backoff.expires_after(ACCEPT_BACK_OFF);
        Backoff.async_wait([this](const IoError&) { Accept(); });
        return;
    }
    IoError ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    Open.Opened();
    // Before the descriptors run out, the connections that have waited longest for a request give way.
    if (Open.Staying() > Open.Capacity() && Open.ShedIdlest(Open.Staying() - Open.Capacity()) == 0) {
        socket.close(ignored);
        Open.Closed(false);
    } else {
        std::make_shared<Session>(std::move(socket), *this)->Start();
    }
    Accept();
}

Listener::Listener(int port) : _front(std::make_unique<Front>(port, ConnectionCapacity())) {
    _baseUrl = std::string("http://") + LOOPBACK + ":" + std::to_string(_front->Acceptor.local_endpoint().port());
}

Listener::~Listener() = default;

void Listener::ShutDownListening() {
    ::shutdown(_front->Acceptor.native_handle(), SHUT_RDWR);
}

void Listener::Serve(const Admitter& admit, const Responder& respond, const QuickResponder& answerAtOnce) {
    _front->Admit = admit;
    _front->Respond = respond;
    _front->AnswerAtOnce = answerAtOnce;
    // The handlers' threads run until the process ends, as the requests that they hold may.
    _front->Handlers = new HandlerPool(HANDLER_THREADS, AnsweringAtOnce());
    _front->Accept();
    // The accept loop always waits on something, so the sockets' threads return only when serving has stopped.
    const auto run = [this] {
        while (true) {
            try {
                _front->Io.run();
                return;
            } catch (const std::exception& error) {
                // What threw was one connection's: it is gone, and the others are served on.
                Log("a connection failed: " + std::string(error.what()));
            }
        }
    };
    for (std::size_t i = 1; i < SocketThreads(); ++i) {
        std::thread([run] {
            run();
            Fail("the server stopped serving");
        }).detach();
    }
    run();
    Fail("the server stopped serving");
}

} // namespace Taleon::Standin

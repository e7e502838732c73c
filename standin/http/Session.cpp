#include "http/Session.h"

#include "http/HandlerPool.h"
#include "http/Site.h"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_range.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/serializer.hpp>

#include <linux/sockios.h>
#include <malloc.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <array>
#include <iostream>

namespace Taleon::Standin {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using IoError = boost::system::error_code;

constexpr std::chrono::seconds IDLE_CONNECTION_LIMIT{120};
/// Loopback carries the largest body in well under a second; a client that takes longer is holding the server.
constexpr std::chrono::seconds REQUEST_ARRIVAL_LIMIT{10};
/// The send buffer of a connection's socket, which the system doubles for its own keeping.
constexpr int SOCKET_SEND_BYTES = 128 * 1024;
/// How long a connection that is closing after its answer reads on: closed at once, with the rest of a request still
/// unread, it would reset, and the client might lose the answer.
constexpr std::chrono::seconds LINGER{2};
/// A chunked body takes room from the budget in steps of this, as it grows.
constexpr std::size_t CHUNKED_STEP = std::size_t{64} << 10;
/// Far longer than the head of any request that a client of ours sends.
constexpr std::size_t MAX_HEAD_BYTES = 64 * 1024;
/// A body that has come whole with its head is no longer than this, and is taken without asking its path first.
constexpr std::size_t EARLY_BODY_BYTES = 64 * 1024;
/// What a head may take of the bytes that have come before it takes room from the budget for heads: far more than a
/// head of our clients'.
constexpr std::size_t FIRST_READ_BYTES = 4 * 1024;
/// A longer head takes its room from the budget in steps of this.
constexpr std::size_t HEAD_STEP = 16 * 1024;
/// The least that a read of the head asks for.
constexpr std::size_t SMALLEST_READ = 512;
/// What the buffer holds at most: a head, and a short body or the next requests beside it.
constexpr std::size_t BUFFER_LIMIT = MAX_HEAD_BYTES + EARLY_BODY_BYTES;
/// What a client has not taken of an answer's own bytes at its first write stays in memory, where there is room,
/// when it is shorter than this; anything longer goes to the answers' file.
constexpr std::size_t REST_IN_MEMORY_BELOW = 64 * 1024;
/// The pieces of an answer that go out in one write from memory.
constexpr std::size_t PIECES_IN_A_WRITE = 16;
constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr int HEAD_TOO_LONG = 431;
constexpr int BAD_REQUEST = 400;

void Log(const std::string& what) {
    std::cerr << "taleon-standin: " << what << '\n';
}

bool WouldBlock(const IoError& error) {
    return error == asio::error::would_block || error == asio::error::try_again;
}

bool IsMalformed(const IoError& error) {
    return error.category() == http::make_error_code(http::error::bad_target).category() &&
           error != http::error::end_of_stream && error != http::error::partial_message;
}

/// What `answer` gives, or an error answer where it throws.
std::optional<Answer> Guard(const std::function<std::optional<Answer>()>& answer) {
    try {
        return answer();
    } catch (const std::bad_alloc&) {
        // Memory ran short for this request alone: its client sends it again.
        return Unavailable();
    } catch (const std::exception& error) {
        Log("a request failed unanswered: " + std::string(error.what()));
        return ErrorAnswer(ErrorCode::INTERNAL, "internal error");
    }
}

/// The head of an answer as it goes out, status line and fields, with the blank line that ends it.
std::string HeadText(const http::response<http::span_body<const char>>& message) {
    http::response_serializer<http::span_body<const char>> serializer(message);
    serializer.split(true);
    std::string head;
    IoError error;
    while (!serializer.is_header_done() && !error) {
        std::size_t taken = 0;
        serializer.next(error, [&](IoError&, const auto& buffers) {
            for (const asio::const_buffer buffer : boost::beast::buffers_range_ref(buffers)) {
                head.append(static_cast<const char*>(buffer.data()), buffer.size());
                taken += buffer.size();
            }
        });
        serializer.consume(taken);
    }
    return head;
}

} // namespace

Session::Session(tcp::socket socket, Listener::Front& front)
    : _socket(std::move(socket)),
      _timer(_socket.get_executor()),
      _front(front),
      _buffer(BUFFER_LIMIT),
      _onChunk([this](std::uint64_t size, std::string_view, IoError& error) { ChunkComes(size, error); }) {}

Session::~Session() {
    ReleaseBody();
    ReleaseHead();
    if (_restInMemory > 0) {
        _front.Answers.Give(_restInMemory);
    }
    if (_front.Open.Closed(*this)) {
        malloc_trim(0);
    }
}

void Session::Start() {
    // The socket's own reads and writes never block, so that what has come is read at once.
    IoError ignored;
    _socket.non_blocking(true, ignored);
    // What the system holds of an answer for a client stays within this, however much it would grow the buffer to:
    // a crowd that never reads holds little of the system's memory, and loopback carries it as fast for one that
    // reads.
    _socket.set_option(asio::socket_base::send_buffer_size(SOCKET_SEND_BYTES), ignored);
    AwaitRequest();
}

void Session::Shed() {
    asio::post(_socket.get_executor(), [self = shared_from_this()] {
        if (self->_stage == Stage::WAITING && !self->HasCome()) {
            self->Disarm();
            IoError ignored;
            self->_socket.close(ignored);
        } else {
            self->_front.Open.Kept(*self);
        }
    });
}

/// Waits for the next request with no buffer held: a pipelined one, or one that has come already (with a new
/// connection, or while the last answer went out), is begun at once.
void Session::AwaitRequest() {
    _stage = Stage::WAITING;
    _parser.reset();
    if (_buffer.size() > 0 || HasCome()) {
        BeginHead();
        return;
    }
    _buffer.shrink_to_fit();
    _front.Open.BeginWaiting(shared_from_this());
    Arm(Clock::now() + IDLE_CONNECTION_LIMIT);
    WaitForRequest();
}

/// A wake may find nothing: the bytes that woke it were read with the request before. The connection waits on, its
/// time to wait for a request still running.
void Session::WaitForRequest() {
    _socket.async_wait(tcp::socket::wait_read, [self = shared_from_this()](const IoError& error) {
        if (!error && self->_socket.is_open() && self->NothingToRead()) {
            self->WaitForRequest();
            return;
        }
        self->_front.Open.EndWaiting(*self);
        if (!error && self->_socket.is_open()) {
            self->BeginHead();
        }
    });
}

bool Session::HasCome() {
    IoError error;
    return _socket.available(error) > 0 && !error;
}

bool Session::NothingToRead() {
    char byte = 0;
    const ssize_t peeked = ::recv(_socket.native_handle(), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

/// The request's time to arrive, body and all, counts from its first byte, which is here; it is armed only where the
/// request has to be waited for, as most come whole.
void Session::BeginHead() {
    _stage = Stage::HEAD;
    _arrival = Clock::now() + REQUEST_ARRIVAL_LIMIT;
    _parser.emplace();
    _parser->header_limit(static_cast<std::uint32_t>(MAX_HEAD_BYTES));
    // The path's own bound is set once the head is known.
    _parser->body_limit(boost::none);
    _head = {};
    _headScanned = 0;
    _folded = false;
    // What came with the last request was held with it.
    _headRoom = std::max(FIRST_READ_BYTES, _buffer.size());
    ReceiveHead();
}

/// Reads what has come of the head at once, and waits only for what is still to come. A head holds what its first
/// read takes, and more only with room from the budget for heads: a crowd of long heads that never end holds little.
void Session::ReceiveHead() {
    while (true) {
        if (const std::optional<std::size_t> end = HeadEnd()) {
            ParseHead(*end);
            return;
        }
        if (_folded) {
            Refuse(BareAnswer(BAD_REQUEST));
            return;
        }
        if (_buffer.size() > MAX_HEAD_BYTES) {
            Refuse(BareAnswer(HEAD_TOO_LONG));
            return;
        }
        if (_buffer.size() >= _headRoom && !GrowHeadRoom()) {
            Refuse(Unavailable());
            return;
        }
        IoError error;
        const std::size_t waiting = _socket.available(error);
        const std::size_t wanted = std::min(_headRoom - _buffer.size(), std::max(waiting, SMALLEST_READ));
        _buffer.max_size(_headRoom);
        const std::size_t read = _socket.read_some(_buffer.prepare(wanted), error);
        _buffer.commit(read);
        if (WouldBlock(error)) {
            Arm(_arrival);
            _socket.async_wait(tcp::socket::wait_read, [self = shared_from_this()](const IoError& error) {
                if (error) {
                    self->Close();
                } else {
                    self->ReceiveHead();
                }
            });
            return;
        }
        if (error) {
            Close();
            return;
        }
    }
}

std::optional<std::size_t> Session::HeadEnd() {
    const std::string_view come(static_cast<const char*>(_buffer.data().data()), _buffer.size());
    // A line ends with CR LF; one that begins with a blank after it is folded onto the line before, which HTTP no
    // longer allows.
    std::size_t at = _headScanned;
    for (; at + 2 < come.size(); ++at) {
        if (come[at] != '\r' || come[at + 1] != '\n') {
            continue;
        }
        const char next = come[at + 2];
        if (next == ' ' || next == '\t') {
            _folded = true;
            return std::nullopt;
        }
        if (next == '\r') {
            if (at + 3 == come.size()) {
                break;
            }
            if (come[at + 3] == '\n') {
                return at + 4;
            }
        }
    }
    _headScanned = at;
    return std::nullopt;
}

bool Session::GrowHeadRoom() {
    const std::size_t step = std::min(HEAD_STEP, MAX_HEAD_BYTES + 1 - std::min(_headRoom, MAX_HEAD_BYTES));
    if (!_front.Heads.TryTake(step)) {
        return false;
    }
    _headTaken += step;
    _headRoom += step;
    return true;
}

void Session::ReleaseHead() {
    if (_headTaken > 0) {
        _front.Heads.Give(_headTaken);
        _headTaken = 0;
    }
}

void Session::ParseHead(std::size_t end) {
    IoError error;
    const std::size_t parsed = _parser->put(asio::buffer(_buffer.data().data(), end), error);
    _buffer.consume(parsed);
    if (!error && !_parser->is_header_done()) {
        error = http::error::partial_message;
    }
    ReleaseHead();
    _buffer.max_size(BUFFER_LIMIT);
    _buffer.shrink_to_fit();
    HeadRead(error);
}

void Session::HeadRead(const IoError& error) {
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
    // A body that came whole with its head, and is shorter than any path takes, is taken where the budget has room:
    // the handler checks its path and token as it runs. Only a body still to come waits for them.
    if (TakeEarlyBody()) {
        HandOver(false);
        return;
    }
    _stage = Stage::ADMITTING;
    Disarm();
    try {
        _front.Handlers->Run(
            [self = shared_from_this()](bool runs) {
                Admission admission;
                try {
                    admission = runs ? self->_front.Admit(self->_head.Fields) : Admission{.Refusal = Unavailable()};
                } catch (const std::bad_alloc&) {
                    admission.Refusal = Unavailable();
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
    } catch (const std::bad_alloc&) {
        Refuse(Unavailable());
    }
}

bool Session::TakeEarlyBody() {
    if (_parser->is_done()) {
        return true;
    }
    const auto length = _parser->content_length();
    IoError error;
    if (!length || *length > EARLY_BODY_BYTES || _buffer.size() + _socket.available(error) < *length || error ||
        !Reserve(static_cast<std::size_t>(*length), true)) {
        return false;
    }
    // No more than the body: what follows it is the next request's, read when its turn comes.
    while (_buffer.size() < *length) {
        const std::size_t read = _socket.read_some(_buffer.prepare(*length - _buffer.size()), error);
        _buffer.commit(read);
        if (error) {
            return false;
        }
    }
    const std::size_t parsed = _parser->put(_buffer.data(), error);
    _buffer.consume(parsed);
    return !error && _parser->is_done();
}

void Session::Admitted(Admission admission) {
    _admitted = std::move(admission);
    if (!_socket.is_open()) {
        return;
    }
    if (_admitted.Refusal) {
        Refuse(*_admitted.Refusal);
        return;
    }
    bool awaitWhole = false;
    if (const auto length = _parser->content_length()) {
        if (*length > _admitted.BodyBytes || *length > _front.Bodies.Limit()) {
            Refuse(_admitted.Oversize);
            return;
        }
        // Room for the whole body is taken before any of it is read; without room, the client is told at once. The
        // room kept for short bodies is for those that have come: a crowd that promises bodies and holds them,
        // however short and whatever its token, never takes it, and a short body that finds only that room is waited
        // for, unread, until it has come.
        if (!Reserve(*length, false)) {
            if (*length > EARLY_BODY_BYTES) {
                Refuse(Unavailable());
                return;
            }
            awaitWhole = true;
        }
    } else {
        _parser->body_limit(_admitted.BodyBytes);
        _parser->on_chunk_header(_onChunk);
    }
    _stage = Stage::BODY;
    Arm(_arrival);
    void (Session::* const next)() = awaitWhole ? &Session::AwaitWholeBody : &Session::ReadBody;
    // A client of HTTP/1.0 knows no interim answer, and sends its body unasked.
    if (!_head.ExpectsContinue) {
        (this->*next)();
        return;
    }
    asio::async_write(_socket, asio::buffer(CONTINUE.data(), CONTINUE.size()),
                      [self = shared_from_this(), next](const IoError& error, std::size_t) {
                          if (error) {
                              self->Close();
                          } else {
                              ((*self).*next)();
                          }
                      });
}

void Session::AwaitWholeBody() {
    const std::size_t length = static_cast<std::size_t>(*_parser->content_length());
    IoError error;
    const std::size_t come = _buffer.size() + _socket.available(error);
    if (error || !_socket.is_open()) {
        Close();
        return;
    }
    const auto lowWater = [&](std::size_t bytes) {
        _socket.set_option(asio::socket_base::receive_low_watermark(static_cast<int>(bytes)), error);
    };
    if (come >= length) {
        lowWater(1);
        if (!Reserve(length, true)) {
            Refuse(Unavailable());
            return;
        }
        ReadBody();
        return;
    }
    if (ClientGone()) {
        Close();
        return;
    }
    // The socket wakes its connection only once the rest has come, or the client has gone: a crowd that never sends
    // its bodies costs a wake each.
    lowWater(length - _buffer.size());
    _socket.async_wait(tcp::socket::wait_read, [self = shared_from_this()](const IoError& failed) {
        if (failed) {
            self->Close();
        } else {
            self->AwaitWholeBody();
        }
    });
}

bool Session::ClientGone() const {
    pollfd watched{.fd = const_cast<tcp::socket&>(_socket).native_handle(), .events = POLLRDHUP, .revents = 0};
    return ::poll(&watched, 1, 0) > 0 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

bool Session::Reserve(std::size_t bytes, bool mayTakeKept) {
    if (bytes <= _reserved) {
        return true;
    }
    if (!_front.Bodies.TryTake(bytes - _reserved, mayTakeKept)) {
        return false;
    }
    _reserved = bytes;
    return true;
}

void Session::ReleaseBody() {
    if (_reserved > 0) {
        _front.Bodies.Give(_reserved);
        _reserved = 0;
    }
}

/// A chunk takes its room before it is read.
void Session::ChunkComes(std::uint64_t size, IoError& error) {
    const std::size_t wanted = _parser->get().body().size() + static_cast<std::size_t>(size);
    if (wanted > _reserved && !Reserve((wanted / CHUNKED_STEP + 1) * CHUNKED_STEP, false)) {
        _noRoom = true;
        error = http::error::body_limit;
    }
}

void Session::ReadBody() {
    // What has come is read here and now: on a busy server every trip through the sockets' queue is a wait behind
    // other connections. Only where the read would wait is it waited for.
    IoError error;
    if (const auto length = _parser->content_length()) {
        // The next read takes all that it may, not a doubling of the few bytes that came with the head.
        _buffer.reserve(std::min(_buffer.size() + static_cast<std::size_t>(*length), _buffer.max_size()));
    }
    http::read(_socket, _buffer, *_parser, error);
    if (!WouldBlock(error)) {
        BodyRead(error);
        return;
    }
    http::async_read(_socket, _buffer, *_parser,
                     [self = shared_from_this()](const IoError& error, std::size_t) { self->BodyRead(error); });
}

void Session::BodyRead(const IoError& error) {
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
void Session::HandOver(bool first) {
    _stage = Stage::ANSWERING;
    Disarm();
    auto request = std::make_shared<Request>(_head.Fields);
    std::string body = std::move(_parser->get().body());
    request->Form = request->Method != "POST" ? _head.Query : _head.IsMultipart ? "" : std::move(body);
    body = {};
    // The buffer keeps only what has come of the next requests.
    _buffer.shrink_to_fit();
    // A request that needs no handler does not wait behind those that do.
    if (std::optional<Standin::Answer> answer = Guard([&] { return _front.AnswerAtOnce(*request); })) {
        Answered(std::move(*answer));
        return;
    }
    RunHandler(std::move(request), first);
}

/// Hands the request to a handler thread, from any thread.
void Session::RunHandler(std::shared_ptr<Request> request, bool first) {
    try {
        _front.Handlers->Run(
            [self = shared_from_this(), request](bool runs) mutable {
                if (!runs) {
                    self->RefuseOnStrand();
                    return;
                }
                // A request whose client has gone while it waited in line gives its place up as its turn comes:
                // nobody would take its answer, and a client that sends again sends anew.
                if (HandlerPool::JobWaited() && self->ClientGone()) {
                    asio::post(self->_socket.get_executor(), [self] {
                        self->ReleaseBody();
                        self->Abandon();
                    });
                    return;
                }
                self->Handle(std::move(request));
            },
            first, _front.Writes(*request));
    } catch (const std::bad_alloc&) {
        RefuseOnStrand();
    }
}

void Session::Handle(std::shared_ptr<Request> request) {
    try {
        Standin::Answer answer = *Guard([&] { return std::optional(_front.Respond(std::move(*request))); });
        request.reset();
        asio::post(_socket.get_executor(), [self = shared_from_this(), answer = std::move(answer)]() mutable {
            self->Answered(std::move(answer));
        });
    } catch (const std::bad_alloc&) {
        RefuseOnStrand();
    }
}

/// Tells the client, from any thread, that the server has no room for its request now.
void Session::RefuseOnStrand() {
    try {
        asio::post(_socket.get_executor(), [self = shared_from_this()] { self->Refuse(Unavailable()); });
    } catch (const std::exception& error) {
        // Nothing more can be done for it now; the client's own time-out ends the wait.
        Log("a request could not be refused: " + std::string(error.what()));
    }
}

void Session::Answered(Standin::Answer answer) {
    ReleaseBody();
    _parser.reset();
    const bool keepAlive = _keepAlive && !answer.Dropped;
    Write(std::move(answer), keepAlive);
}

/// Answers without reading the body: the connection closes after the answer.
void Session::Refuse(Standin::Answer answer) {
    ReleaseBody();
    ReleaseHead();
    _parser.reset();
    Write(std::move(answer), false);
}

void Session::Write(Standin::Answer answer, bool keepAlive) {
    _stage = Stage::WRITING;
    const Reply reply = ReplyTo(_head, answer, keepAlive);
    _headText = HeadText(reply.Message);
    _body = std::move(answer.Body);
    _file = std::move(answer.File);
    _texts.clear();
    // The body in the order in which it is sent: its bytes, and the texts that go in at their places.
    std::vector<Outgoing> body;
    const std::string_view bytes = _file ? std::string_view(*_file) : std::string_view(_body);
    std::size_t from = 0;
    for (Answer::Inserted& inserted : answer.Inserts) {
        body.push_back({.Memory = bytes.substr(from, inserted.At - from), .Own = !_file});
        const HeldBytes& text = *inserted.Text;
        body.push_back(text.InFile() ? Outgoing{.File = text.File, .At = text.At, .Size = text.Size}
                                     : Outgoing{.Memory = text.Bytes});
        _texts.push_back(std::move(inserted.Text));
        from = inserted.At;
    }
    body.push_back({.Memory = bytes.substr(from), .Own = !_file});
    // The head, then the part of the body that is sent: a small answer goes in one write. A dropped answer breaks off
    // after its head, as a server that fails would.
    _outgoing.assign(1, {.Memory = _headText, .Own = true});
    std::size_t skip = reply.From;
    std::size_t left = reply.WithBody ? reply.Count : 0;
    for (Outgoing piece : body) {
        const std::size_t size = piece.File >= 0 ? piece.Size : piece.Memory.size();
        if (left == 0) {
            break;
        }
        // No empty piece goes out: a write of nothing would say that the socket has closed.
        if (skip >= size) {
            skip -= size;
            continue;
        }
        const std::size_t part = std::min(size - skip, left);
        if (piece.File >= 0) {
            piece.At += skip;
            piece.Size = part;
        } else {
            piece.Memory = piece.Memory.substr(skip, part);
        }
        _outgoing.push_back(piece);
        left -= part;
        skip = 0;
    }
    _next = 0;
    _into = 0;
    _stalled = false;
    _keepAliveAfter = keepAlive;
    _pace.Wrote(Clock::now());
    WriteSome();
}

void Session::WriteSome() {
    while (_next < _outgoing.size()) {
        const ssize_t sent = SendNext();
        if (sent > 0) {
            Sent(static_cast<std::size_t>(sent));
            _pace.Wrote(Clock::now());
            continue;
        }
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        }
        // A file that ends before its region does is the server's fault: the client is told by the connection's end.
        AnswerWritten(sent < 0 ? IoError(errno, boost::system::system_category()) : asio::error::eof);
        return;
    }
    if (_next == _outgoing.size()) {
        AnswerWritten({});
        return;
    }
    if (!_stalled) {
        // An answer that goes in its first write needs no time-out.
        _stalled = true;
        Arm(_pace.FirstLook());
        KeepRest();
    }
    _socket.async_wait(tcp::socket::wait_write, [self = shared_from_this()](const IoError& error) {
        if (error) {
            self->AnswerWritten(error);
        } else {
            self->WriteSome();
        }
    });
}

ssize_t Session::SendNext() {
    const Outgoing& next = _outgoing[_next];
    if (next.File >= 0) {
        // From the system's cache of the file to the socket: the answer's bytes pass through no memory of the
        // server's.
        auto at = static_cast<off_t>(next.At + _into);
        return ::sendfile(_socket.native_handle(), next.File, &at, next.Size - _into);
    }
    std::array<iovec, PIECES_IN_A_WRITE> buffers{};
    std::size_t count = 0;
    for (std::size_t piece = _next; piece < _outgoing.size() && count < buffers.size(); ++piece) {
        const Outgoing& going = _outgoing[piece];
        if (going.File >= 0) {
            break;
        }
        const std::size_t skip = piece == _next ? _into : 0;
        buffers[count++] = {.iov_base = const_cast<char*>(going.Memory.data() + skip),
                            .iov_len = going.Memory.size() - skip};
    }
    msghdr message{};
    message.msg_iov = buffers.data();
    message.msg_iovlen = count;
    return ::sendmsg(_socket.native_handle(), &message, MSG_NOSIGNAL | MSG_DONTWAIT);
}

void Session::Sent(std::size_t bytes) {
    _written += bytes;
    while (bytes > 0 && _next < _outgoing.size()) {
        const Outgoing& piece = _outgoing[_next];
        const std::size_t left = (piece.File >= 0 ? piece.Size : piece.Memory.size()) - _into;
        if (bytes < left) {
            _into += bytes;
            return;
        }
        bytes -= left;
        ++_next;
        _into = 0;
    }
}

void Session::KeepRest() {
    std::vector<std::string_view> rest;
    std::size_t bytes = 0;
    for (std::size_t piece = _next; piece < _outgoing.size(); ++piece) {
        if (_outgoing[piece].Own) {
            rest.push_back(_outgoing[piece].Memory.substr(piece == _next ? _into : 0));
            bytes += rest.back().size();
        }
    }
    if (bytes == 0) {
        return;
    }
    if (bytes < REST_IN_MEMORY_BELOW && _front.Answers.TryTake(bytes)) {
        _restInMemory = bytes;
        return;
    }
    SharedText kept = _front.Answers.Keep(rest);
    // On a full disk, the rest stays where it is.
    if (!kept) {
        return;
    }
    const bool nextIsOwn = _outgoing[_next].Own;
    std::uint64_t at = kept->At;
    for (std::size_t piece = _next; piece < _outgoing.size(); ++piece) {
        Outgoing& going = _outgoing[piece];
        if (going.Own) {
            const std::size_t size = going.Memory.size() - (piece == _next ? _into : 0);
            going = {.File = kept->File, .At = at, .Size = size};
            at += size;
        }
    }
    if (nextIsOwn) {
        _into = 0;
    }
    _rest = std::move(kept);
    std::string().swap(_headText);
    std::string().swap(_body);
}

std::uint64_t Session::SentFromSocket() {
    int unsent = 0;
    if (::ioctl(_socket.native_handle(), SIOCOUTQNSD, &unsent) != 0 || unsent < 0) {
        return 0;
    }
    return _written - std::min<std::uint64_t>(_written, static_cast<std::uint64_t>(unsent));
}

void Session::AnswerWritten(const IoError& error) {
    _outgoing.clear();
    std::string().swap(_headText);
    std::string().swap(_body);
    _texts.clear();
    _file.reset();
    _rest.reset();
    if (_restInMemory > 0) {
        _front.Answers.Give(_restInMemory);
        _restInMemory = 0;
    }
    if (error || !_keepAliveAfter) {
        Close();
    } else {
        AwaitRequest();
    }
}

/// Ends the connection after its answer, reading and dropping what the client still sends for a while.
void Session::Close() {
    _stage = Stage::LINGERING;
    _parser.reset();
    _buffer.clear();
    _buffer.shrink_to_fit();
    ReleaseHead();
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

/// What comes is read into one buffer of the thread's, as nothing of it is kept: a crowd of closing connections
/// holds no buffer of its own.
void Session::Drain() {
    _socket.async_wait(tcp::socket::wait_read, [self = shared_from_this()](const IoError& error) {
        thread_local std::array<char, 16 * 1024> dropped{};
        IoError failed = error;
        while (!failed) {
            self->_socket.read_some(asio::buffer(dropped), failed);
        }
        if (WouldBlock(failed)) {
            self->Drain();
            return;
        }
        IoError ignored;
        self->_socket.close(ignored);
        self->Disarm();
    });
}

void Session::Abandon() {
    IoError ignored;
    _socket.set_option(asio::socket_base::linger(true, 0), ignored);
    _socket.close(ignored);
    Disarm();
}

/// Closes the connection at `when`, unless armed again or disarmed before. An answer's socket is looked at instead,
/// and the answer dropped once its client has stopped reading.
void Session::Arm(Clock::time_point when) {
    _timer.expires_at(when);
    _timer.async_wait([self = shared_from_this(), generation = ++_generation](const IoError& error) {
        if (!error && generation == self->_generation) {
            if (self->_stage == Stage::WRITING) {
                // The system wakes a write only once its socket has room for a good part of what it holds, so a
                // client that reads slowly is seen to read by what has left the socket since the last look.
                if (const auto next = self->_pace.Look(Clock::now(), self->SentFromSocket())) {
                    self->Arm(*next);
                } else {
                    self->Abandon();
                }
            } else {
                IoError ignored;
                self->_socket.close(ignored);
            }
        }
    });
}

void Session::Disarm() {
    ++_generation;
    _timer.cancel();
}

} // namespace Taleon::Standin

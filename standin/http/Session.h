#pragma once

#include "http/AnswerPace.h"
#include "http/AnswersInFlight.h"
#include "http/Connections.h"
#include "http/Front.h"
#include "http/Messages.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <memory>

namespace Taleon::Standin {

/// One client's connection: it waits for a request holding no buffer, reads the head, has the request admitted
/// before any of its body is read, reads the body within what the path takes and the budget has room for, has it
/// answered, and writes the answer. Everything but the handlers runs on the connection's strand.
class Session : public std::enable_shared_from_this<Session> {
public:
    using Clock = std::chrono::steady_clock;

    Session(boost::asio::ip::tcp::socket socket, Listener::Front& front);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void Start();

    /// From the registry, on any thread: closes the connection if it still waits for a request and none has come.
    void Shed();
    // Kept by the registry, under its mutex.
    Connections::Place Registered;

private:
    /// What a connection does now.
    enum class Stage { WAITING, HEAD, ADMITTING, BODY, ANSWERING, WRITING, LINGERING };

    void AwaitRequest();
    void WaitForRequest();
    bool HasCome();
    /// Whether a wake finds nothing to read: no byte and no end of the stream.
    bool NothingToRead();

    void BeginHead();
    void ReceiveHead();
    /// Where the head ends in what has come, past its blank line; nothing where it has not come whole. Finds, on the
    /// way, a line folded onto the one before it.
    std::optional<std::size_t> HeadEnd();
    bool GrowHeadRoom();
    void ReleaseHead();
    void ParseHead(std::size_t end);
    void HeadRead(const boost::system::error_code& error);
    bool TakeEarlyBody();
    void Admitted(Admission admission);

    /// Takes room for a body of `bytes` in all, within the room kept for short bodies where it `mayTakeKept`.
    bool Reserve(std::size_t bytes, bool mayTakeKept);
    /// Waits, unread, for a short body that finds no room but that kept for short bodies, until it has come whole:
    /// then it takes that room, as a body that came with its head does.
    void AwaitWholeBody();
    /// Whether the client has closed its side of the connection, or broken it off.
    bool ClientGone() const;
    void ReleaseBody();
    void ChunkComes(std::uint64_t size, boost::system::error_code& error);
    void ReadBody();
    void BodyRead(const boost::system::error_code& error);

    void HandOver(bool first);
    void RunHandler(std::shared_ptr<Request> request, bool first);
    /// On the handler's thread.
    void Handle(std::shared_ptr<Request> request);
    void RefuseOnStrand();
    void Answered(Standin::Answer answer);
    void Refuse(Standin::Answer answer);
    void Write(Standin::Answer answer, bool keepAlive);
    /// Writes what the socket takes of the rest of the answer, and goes on as the client takes it.
    void WriteSome();
    /// Sends what the socket takes of the pieces from the next: how much, or -1 with errno set.
    ssize_t SendNext();
    void Sent(std::size_t bytes);
    /// Once the client has not taken the answer at its first write: the rest of the answer's own bytes goes to the
    /// answers' file, unless it is short and the memory for answers has room for it.
    void KeepRest();
    /// The bytes of the connection's answers that have left its socket: all that it took, less what the system holds
    /// of them unsent.
    std::uint64_t SentFromSocket();
    void AnswerWritten(const boost::system::error_code& error);

    void Close();
    void Drain();
    /// Closes at once, dropping what is still to be sent, so that nothing of it stays with the system either.
    void Abandon();
    void Arm(Clock::time_point when);
    void Disarm();

    boost::asio::ip::tcp::socket _socket;
    boost::asio::steady_timer _timer;
    std::uint64_t _generation = 0;
    Listener::Front& _front;
    Stage _stage = Stage::WAITING;
    /// Grown as bytes come and let go while the connection waits.
    boost::beast::flat_buffer _buffer;
    /// How much of the head has been looked through for its end.
    std::size_t _headScanned = 0;
    bool _folded = false;
    /// What the head may take of the buffer, and how much of that came from the budget for heads.
    std::size_t _headRoom = 0;
    std::size_t _headTaken = 0;
    std::optional<http::request_parser<http::string_body>> _parser;
    std::function<void(std::uint64_t, std::string_view, boost::system::error_code&)> _onChunk;
    RequestHead _head;
    bool _keepAlive = false;
    Clock::time_point _arrival;
    Admission _admitted;
    std::size_t _reserved = 0;
    bool _noRoom = false;
    /// A piece of what goes out: bytes in memory, or a range of a file.
    struct Outgoing {
        std::string_view Memory;
        int File = -1;
        std::uint64_t At = 0;
        std::size_t Size = 0;
        /// The answer's own bytes (its head and body), which go to the answers' file where its client does not take
        /// them at once; the others are texts and files that answers share.
        bool Own = false;
    };
    /// The answer as it goes out, its head first, in order; the next piece to go, and how much of it has gone.
    std::vector<Outgoing> _outgoing;
    std::size_t _next = 0;
    std::size_t _into = 0;
    bool _keepAliveAfter = false;
    /// Whether a write has found the socket full.
    bool _stalled = false;
    /// What the pieces point into: the answer's own head and body, the texts and the file that it sends, the rest of
    /// its own bytes where it has gone to the file, and the memory that the rest holds where it has not.
    std::string _headText;
    std::string _body;
    std::vector<SharedText> _texts;
    std::shared_ptr<const std::string> _file;
    SharedText _rest;
    std::size_t _restInMemory = 0;
    /// Whether the client of an answer still takes it.
    AnswerPace _pace;
    /// The bytes that the socket has taken from the connection.
    std::uint64_t _written = 0;
};

} // namespace Taleon::Standin

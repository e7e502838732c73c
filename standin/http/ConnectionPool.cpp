#include "http/ConnectionPool.h"

#include "http/Wire.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Taleon::Standin {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int WATCH_INTERVAL_MS = 250;
constexpr std::size_t READ_CHUNK = 64 * 1024;
/// Far longer than the head of any request that a client of ours sends.
constexpr std::size_t MAX_HEAD_BYTES = 64 * 1024;
constexpr std::string_view HEAD_END = "\r\n\r\n";
constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr int HEAD_TOO_LONG = 431;
/// How long a connection that is closing after its answer reads on: closed at once, with the rest of a request still
/// unread, it would reset, and the client might lose the answer.
constexpr std::chrono::seconds LINGER{2};

/// The bytes that bodies may hold at once, over the whole server.
class Budget {
public:
    explicit Budget(std::size_t limit) : _limit(limit) {}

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

/// What a connection waits for while the watcher holds it.
enum class Stage { HEAD, BODY, WRITE, LINGER };

/// One client's socket, with the request that is coming on it and the answer that is going out.
struct Connection {
    explicit Connection(int socket) : Socket(socket) {}
    ~Connection() { ::close(Socket); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    int Socket;
    Stage Waits = Stage::HEAD;
    /// Bytes read and not yet taken: a head, a chunked body, the next request of a pipeline.
    std::string In;
    /// Where the search for the end of the head goes on.
    std::size_t Searched = 0;
    RequestHead Head;
    Admission Admitted;
    std::string Body;
    ChunkedDecoder Chunks;
    ChunkedDecoder::Progress ChunksEnded = ChunkedDecoder::Progress::MORE;
    /// The request's time to arrive, kept while a "100 Continue" goes out.
    std::optional<Clock::time_point> BodyDeadline;
    /// What this connection holds of the budget.
    std::size_t Reserved = 0;
    /// The head and the part of the answer's bytes that are still to go out.
    std::string OutHead;
    std::shared_ptr<const Answer> OutAnswer;
    std::size_t OutFrom = 0;
    std::size_t OutCount = 0;
    /// What follows once the output is out: nothing (close), the body, or the next request.
    std::optional<Stage> AfterWrite;
    /// For the request on its way in, or the answer on its way out.
    std::optional<Clock::time_point> Deadline;
    Clock::time_point IdleSince = Clock::now();

    bool HeadHasCome() {
        const std::size_t from = Searched >= HEAD_END.size() ? Searched - HEAD_END.size() + 1 : 0;
        const bool found = In.find(HEAD_END, from) != std::string::npos;
        Searched = In.size();
        return found || In.size() >= MAX_HEAD_BYTES;
    }

    bool BodyHasCome() const { return Head.Body != Framing::LENGTH || Body.size() >= Head.Length; }
};

bool WouldBlock(ssize_t count) {
    return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
}

/// Appends up to `most` bytes that have come, without waiting. False once the client has closed or failed.
bool ReadInto(int socket, std::string& bytes, std::size_t most) {
    const std::size_t had = bytes.size();
    bytes.resize(had + most);
    const ssize_t count = ::recv(socket, bytes.data() + had, most, MSG_DONTWAIT);
    bytes.resize(had + static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    return count > 0 || WouldBlock(count);
}

/// Sends what the socket takes without waiting. False once the client has gone.
bool SendSome(int socket, std::string_view bytes, std::size_t& sent) {
    const ssize_t count = ::send(socket, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (count >= 0) {
        sent = static_cast<std::size_t>(count);
        return true;
    }
    sent = 0;
    return WouldBlock(count);
}

/// What the watcher does next with a connection that it polled.
enum class Next { KEEP, WORK, CLOSE };

} // namespace

struct ConnectionPool::State {
    State(Limits limits, Admitter admit, Responder respond)
        : Bounds(limits),
          Admit(std::move(admit)),
          Respond(std::move(respond)),
          Bodies(limits.BodiesInFlight),
          Wake(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}
    ~State() { ::close(Wake); }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // The watcher.

    /// Gives a connection to the watcher, from any thread.
    void Park(std::unique_ptr<Connection> connection) {
        {
            const std::lock_guard lock(Mutex);
            Incoming.push_back(std::move(connection));
        }
        Nudge();
    }

    void Nudge() const {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(Wake, &one, sizeof one);
    }

    /// Runs on the one watcher thread, which alone touches the connections that it holds.
    void Watch() {
        std::vector<std::unique_ptr<Connection>> held;
        std::vector<pollfd> watched;
        while (!Stopping) {
            {
                const std::lock_guard lock(Mutex);
                for (auto& connection : Incoming) {
                    held.push_back(std::move(connection));
                }
                Incoming.clear();
            }
            watched.assign(1, {.fd = Wake, .events = POLLIN, .revents = 0});
            for (const auto& connection : held) {
                watched.push_back({.fd = connection->Socket, .events = EventsFor(*connection), .revents = 0});
            }
            if (::poll(watched.data(), watched.size(), WATCH_INTERVAL_MS) < 0 && errno != EINTR) {
                return;
            }
            if (watched[0].revents != 0) {
                std::uint64_t count = 0;
                [[maybe_unused]] const auto read = ::read(Wake, &count, sizeof count);
            }
            Sweep(held, watched);
        }
    }

    /// A body waits unpolled while the budget has no room for what it would read next.
    short EventsFor(Connection& connection) {
        switch (connection.Waits) {
        case Stage::HEAD:
        case Stage::LINGER: return POLLIN;
        case Stage::WRITE: return POLLOUT;
        case Stage::BODY: return HasRoomToRead(connection) ? POLLIN : 0;
        }
        return 0;
    }

    bool HasRoomToRead(Connection& connection) {
        const std::size_t wanted = connection.Head.Body == Framing::LENGTH
                                       ? connection.Head.Length
                                       : connection.Body.size() + connection.In.size() + READ_CHUNK;
        return connection.Reserved >= wanted || Reserve(connection, wanted - connection.Reserved);
    }

    bool Reserve(Connection& connection, std::size_t bytes) {
        if (!Bodies.TryTake(bytes)) {
            return false;
        }
        connection.Reserved += bytes;
        return true;
    }

    void Release(Connection& connection) {
        if (connection.Reserved > 0) {
            Bodies.Give(connection.Reserved);
            connection.Reserved = 0;
            // Bodies that wait for room may go on.
            Nudge();
        }
    }

    void Sweep(std::vector<std::unique_ptr<Connection>>& held, const std::vector<pollfd>& watched) {
        const Clock::time_point now = Clock::now();
        std::vector<std::unique_ptr<Connection>> kept;
        std::vector<std::unique_ptr<Connection>> ready;
        for (std::size_t i = 0; i < held.size(); ++i) {
            Connection& connection = *held[i];
            Next next = watched[i + 1].revents != 0 ? Serve(connection) : Next::KEEP;
            if (next == Next::KEEP && IsOverdue(connection, now)) {
                next = Next::CLOSE;
            }
            if (next == Next::CLOSE) {
                Release(connection);
            }
            (next == Next::KEEP ? kept : next == Next::WORK ? ready : Closed).push_back(std::move(held[i]));
        }
        held = std::move(kept);
        Closed.clear();
        if (ready.empty()) {
            return;
        }
        {
            const std::lock_guard lock(Mutex);
            for (auto& connection : ready) {
                Queue(std::move(connection));
            }
        }
        for (std::size_t i = 0; i < std::min(ready.size(), Bounds.Answering); ++i) {
            HasWork.notify_one();
        }
    }

    /// A request whose body has come was admitted already and holds its share of the budget: it is answered before
    /// new requests are begun, rather than waiting behind them a second time.
    void Queue(std::unique_ptr<Connection> connection) {
        if (connection->Waits == Stage::BODY) {
            Ready.push_front(std::move(connection));
        } else {
            Ready.push_back(std::move(connection));
        }
    }

    bool IsOverdue(const Connection& connection, Clock::time_point now) const {
        if (connection.Deadline) {
            return now > *connection.Deadline;
        }
        return connection.Waits == Stage::HEAD && connection.In.empty() && now - connection.IdleSince > Bounds.Idle;
    }

    Next Serve(Connection& connection) {
        switch (connection.Waits) {
        case Stage::HEAD: return ReadHead(connection);
        case Stage::BODY: return ReadBody(connection);
        case Stage::WRITE: return WriteOut(connection);
        case Stage::LINGER: return Linger(connection);
        }
        return Next::CLOSE;
    }

    /// Reads and drops what the client still sends, until it closes or its time is up.
    Next Linger(Connection& connection) {
        const bool open = ReadInto(connection.Socket, Scratch, READ_CHUNK);
        Scratch.clear();
        return open ? Next::KEEP : Next::CLOSE;
    }

    Next ReadHead(Connection& connection) const {
        const bool open =
            ReadInto(connection.Socket, connection.In, MAX_HEAD_BYTES - std::min(MAX_HEAD_BYTES, connection.In.size()));
        if (!connection.In.empty() && !connection.Deadline) {
            connection.Deadline = Clock::now() + Bounds.Arrival;
        }
        // A client may close its side once it has sent the request.
        if (connection.HeadHasCome()) {
            return Next::WORK;
        }
        return open ? Next::KEEP : Next::CLOSE;
    }

    Next ReadBody(Connection& connection) const {
        if (connection.Head.Body == Framing::LENGTH) {
            const bool open = ReadInto(connection.Socket, connection.Body,
                                       std::min(READ_CHUNK, connection.Head.Length - connection.Body.size()));
            return connection.BodyHasCome() ? Next::WORK : open ? Next::KEEP : Next::CLOSE;
        }
        // A chunked body is decoded as it comes; the worker answers its end, its fault or its excess.
        const bool open = ReadInto(connection.Socket, connection.In, READ_CHUNK);
        const auto progress = connection.Chunks.Feed(connection.In, connection.Body);
        if (progress != ChunkedDecoder::Progress::MORE || connection.Body.size() > connection.Admitted.BodyBytes) {
            connection.ChunksEnded = progress;
            return Next::WORK;
        }
        return open ? Next::KEEP : Next::CLOSE;
    }

    /// Sends what the socket takes, and once all is out moves on to what follows.
    Next WriteOut(Connection& connection) const {
        std::size_t sent = 0;
        if (!connection.OutHead.empty()) {
            if (!SendSome(connection.Socket, connection.OutHead, sent)) {
                return Next::CLOSE;
            }
            connection.OutHead.erase(0, sent);
            if (!connection.OutHead.empty()) {
                return Next::KEEP;
            }
        }
        if (connection.OutCount > 0) {
            const std::string_view body = connection.OutAnswer->Bytes().substr(connection.OutFrom, connection.OutCount);
            if (!SendSome(connection.Socket, body, sent)) {
                return Next::CLOSE;
            }
            connection.OutFrom += sent;
            connection.OutCount -= sent;
            if (connection.OutCount > 0) {
                return Next::KEEP;
            }
        }
        connection.OutAnswer.reset();
        if (!connection.AfterWrite) {
            ::shutdown(connection.Socket, SHUT_WR);
            connection.Waits = Stage::LINGER;
            connection.Deadline = Clock::now() + LINGER;
            return Next::KEEP;
        }
        connection.Waits = *connection.AfterWrite;
        connection.Deadline.reset();
        if (connection.Waits == Stage::BODY) {
            connection.Deadline = connection.BodyDeadline;
            return Next::KEEP;
        }
        return AwaitNext(connection);
    }

    /// After an answer: a pipelined request may be there already.
    Next AwaitNext(Connection& connection) const {
        connection.IdleSince = Clock::now();
        connection.Searched = 0;
        if (connection.In.empty()) {
            return Next::KEEP;
        }
        connection.Deadline = Clock::now() + Bounds.Arrival;
        return connection.HeadHasCome() ? Next::WORK : Next::KEEP;
    }

    // The workers.

    void Work() {
        Current = this;
        std::unique_lock lock(Mutex);
        while (true) {
            HasWork.wait(lock, [this] { return Stopping || (!Ready.empty() && Answering < Bounds.Answering); });
            if (Stopping) {
                return;
            }
            std::unique_ptr<Connection> connection = std::move(Ready.front());
            Ready.pop_front();
            ++Answering;
            lock.unlock();
            Advance(std::move(connection));
            lock.lock();
            StopAnswering();
        }
    }

    /// With the mutex held: a worker that is done, or waits aside, lets the next request in.
    void StopAnswering() {
        --Answering;
        if (!Ready.empty()) {
            HasWork.notify_one();
        }
    }

    /// Takes a connection as far as it goes without waiting for its client, and then gives it back to the watcher.
    void Advance(std::unique_ptr<Connection> connection) {
        Next next = Next::WORK;
        while (next == Next::WORK) {
            next = connection->Waits == Stage::HEAD ? Begin(*connection) : Finish(*connection);
        }
        if (next == Next::CLOSE) {
            Release(*connection);
            return;
        }
        Park(std::move(connection));
    }

    /// Reads the head, and admits the request or refuses it before any of its body is read.
    Next Begin(Connection& connection) {
        const std::size_t end = connection.In.find(HEAD_END);
        if (end == std::string::npos) {
            return Refuse(connection, BadRequest(HEAD_TOO_LONG));
        }
        connection.Head = ParseHead(std::string_view(connection.In).substr(0, end + HEAD_END.size()));
        connection.In.erase(0, end + HEAD_END.size());
        if (connection.Head.ErrorStatus != 0) {
            return Refuse(connection, BadRequest(connection.Head.ErrorStatus));
        }
        connection.Body.clear();
        connection.Chunks = {};
        connection.ChunksEnded = ChunkedDecoder::Progress::MORE;
        connection.BodyDeadline = connection.Deadline;
        connection.Waits = Stage::BODY;
        // A body that came whole with its head is held already, and is shorter than any path takes: the call checks
        // its path and token as it runs. Only a body still to come waits for them.
        connection.Admitted = {.BodyBytes = MAX_HEAD_BYTES};
        if (TakeBodyThatCame(connection)) {
            return Next::WORK;
        }
        connection.Admitted = Admit(connection.Head.Fields);
        if (connection.Admitted.Refusal) {
            return Refuse(connection, *connection.Admitted.Refusal);
        }
        return connection.Head.Body == Framing::LENGTH ? BeginLength(connection) : BeginChunks(connection);
    }

    bool TakeBodyThatCame(Connection& connection) const {
        switch (connection.Head.Body) {
        case Framing::NONE: return true;
        case Framing::LENGTH:
            if (connection.In.size() < connection.Head.Length) {
                return false;
            }
            connection.Body.assign(connection.In, 0, connection.Head.Length);
            connection.In.erase(0, connection.Head.Length);
            return true;
        case Framing::CHUNKED:
            connection.ChunksEnded = connection.Chunks.Feed(connection.In, connection.Body);
            return connection.ChunksEnded != ChunkedDecoder::Progress::MORE;
        }
        return false;
    }

    Next BeginLength(Connection& connection) {
        const std::size_t length = connection.Head.Length;
        if (length > connection.Admitted.BodyBytes) {
            return Refuse(connection, connection.Admitted.Oversize);
        }
        // What came with the head is held already; the rest is read once the budget has room for all of it.
        const std::size_t early = std::min(length, connection.In.size());
        connection.Body.assign(connection.In, 0, early);
        connection.In.erase(0, early);
        if (connection.BodyHasCome()) {
            return Next::WORK;
        }
        if (Reserve(connection, length)) {
            connection.Body.reserve(length);
        }
        return Continue(connection);
    }

    Next BeginChunks(Connection& connection) {
        return connection.Body.size() <= connection.Admitted.BodyBytes ? Continue(connection) : Next::WORK;
    }

    /// The client that asked to be told goes on sending its body.
    Next Continue(Connection& connection) {
        if (!connection.Head.ExpectsContinue) {
            return Next::KEEP;
        }
        connection.OutHead = CONTINUE;
        connection.AfterWrite = Stage::BODY;
        connection.Waits = Stage::WRITE;
        return Next::KEEP;
    }

    /// Answers a request whose body has come whole, or refuses a body that broke its framing or its bound.
    Next Finish(Connection& connection) {
        const RequestHead& head = connection.Head;
        if (head.Body == Framing::CHUNKED && connection.ChunksEnded == ChunkedDecoder::Progress::MALFORMED) {
            return Refuse(connection, BadRequest(400));
        }
        if (connection.Body.size() > connection.Admitted.BodyBytes) {
            return Refuse(connection, connection.Admitted.Oversize);
        }
        Request request = head.Fields;
        request.Form = request.Method != "POST" ? head.Query : head.IsMultipart ? "" : std::move(connection.Body);
        connection.Body = {};
        Answer answer = Respond(request);
        request = {};
        Release(connection);
        const bool keepAlive = head.KeepAlive && !answer.Dropped;
        auto sent = std::make_shared<const Answer>(std::move(answer));
        const Reply reply = ReplyTo(head, *sent, keepAlive);
        // A dropped answer breaks off after its head, as a server that fails would.
        return StartWriting(connection, reply, sent->Dropped ? nullptr : sent, keepAlive);
    }

    /// Answers without reading the body: the connection closes after the answer.
    Next Refuse(Connection& connection, const Answer& answer) {
        connection.Body = {};
        Release(connection);
        auto sent = std::make_shared<const Answer>(answer);
        return StartWriting(connection, ReplyTo(connection.Head, *sent, false), sent, false);
    }

    Next Refuse(Connection& connection, const Reply& reply) {
        connection.Body = {};
        Release(connection);
        return StartWriting(connection, reply, nullptr, false);
    }

    /// Sends what goes at once; the watcher writes the rest, within the answer's time.
    Next StartWriting(Connection& connection, const Reply& reply, std::shared_ptr<const Answer> answer,
                      bool keepAlive) {
        connection.OutHead = reply.Head;
        connection.OutAnswer = std::move(answer);
        connection.OutFrom = reply.From;
        connection.OutCount = connection.OutAnswer ? reply.Count : 0;
        connection.AfterWrite = keepAlive ? std::optional(Stage::HEAD) : std::nullopt;
        connection.Waits = Stage::WRITE;
        connection.Deadline = Clock::now() + Bounds.Answer;
        return WriteOut(connection);
    }

    const Limits Bounds;
    const Admitter Admit;
    const Responder Respond;
    Budget Bodies;
    const int Wake;
    std::atomic<bool> Stopping = false;
    std::mutex Mutex;
    std::condition_variable HasWork;
    std::vector<std::unique_ptr<Connection>> Incoming;
    std::deque<std::unique_ptr<Connection>> Ready;
    /// The workers answering now. One that comes back from waiting aside counts again at once, even past the bound:
    /// what it holds is not kept waiting, and the next one to finish lets nobody new in.
    std::size_t Answering = 0;
    /// The pool whose worker this thread is.
    static thread_local State* Current;
    /// Closed by the watcher at the end of a sweep.
    std::vector<std::unique_ptr<Connection>> Closed;
    /// The watcher's, for the bytes that lingering connections send.
    std::string Scratch;
};

thread_local ConnectionPool::State* ConnectionPool::State::Current = nullptr;

WaitingAside::WaitingAside() : _pool(ConnectionPool::State::Current) {
    if (auto* pool = static_cast<ConnectionPool::State*>(_pool)) {
        const std::lock_guard lock(pool->Mutex);
        pool->StopAnswering();
    }
}

WaitingAside::~WaitingAside() {
    if (auto* pool = static_cast<ConnectionPool::State*>(_pool)) {
        const std::lock_guard lock(pool->Mutex);
        ++pool->Answering;
    }
}

ConnectionPool::ConnectionPool(Limits limits, Admitter admit, Responder respond)
    : _state(std::make_shared<State>(limits, std::move(admit), std::move(respond))) {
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

/*
 * Runs one thread that sleeps in poll on a wake pipe and on the current socket. Other threads
 * leave a new socket or timer under the lock and write to the pipe; a round of the loop takes over
 * the socket, waits, handles its events and fires a due tick. Failures thrown while connecting,
 * receiving or flushing end the line and reach the listener as OnEnded.
 */
#include "netclient/net/SocketWorker.h"

#include "netclient/net/SocketError.h"
#include "netclient/util/Time.h"

#include <poll.h>
#include <unistd.h>

namespace Taleon::Net {

SocketWorker::SocketWorker(ISocketListener& listener) : _listener(listener) {
    if (pipe(_wakePipe.data()) != 0) {
        throw SocketError::FromErrno(errno);
    }
    std::ranges::for_each(_wakePipe, PrepareDescriptor);
    // Started last, because the thread uses the pipe from its first round.
    _thread = std::thread(&SocketWorker::Run, this);
}

SocketWorker::~SocketWorker() {
    _stopping = true;
    Wake();
    _thread.join();
    std::ranges::for_each(_wakePipe, close);
}

void SocketWorker::Serve(std::shared_ptr<Socket> socket) {
    const std::scoped_lock lock(_lock);
    _nextSocket = std::move(socket);
    Wake();
}

void SocketWorker::Wake() {
    // A full pipe means that a wake is waiting already.
    std::ignore = write(_wakePipe[1], "", 1);
}

void SocketWorker::StartTimer(int64_t periodMillis) {
    const std::scoped_lock lock(_lock);
    // A period of 0 is raised to 1, since a timer that is due again at once would keep the loop
    // spinning.
    _timer = Timer{std::max<int64_t>(periodMillis, 1), GetNowInMillis() + periodMillis};
    Wake();
}

void SocketWorker::StopTimer() {
    const std::scoped_lock lock(_lock);
    _timer.reset();
}

void SocketWorker::Run() {
    while (!_stopping) {
        try {
            TakeOverSocket();
            if (const short events = Wait()) {
                HandleEvents(events);
            }
        } catch (...) {
            End(std::current_exception());
        }
        if (TakeDueTick()) {
            _listener.OnTimer();
        }
    }
}

void SocketWorker::TakeOverSocket() {
    std::unique_lock lock(_lock);
    // The outer optional says whether a request is pending; a null pointer inside it is the
    // request to serve nothing.
    const auto next = std::exchange(_nextSocket, std::nullopt);
    lock.unlock();
    if (!next) {
        return;
    }
    _line.reset();
    if (*next) {
        // The line exists before connecting starts, so a failed host lookup has a socket to
        // report.
        _line.emplace(Line{*next, FrameAssembler()}).Peer->BeginConnect();
    }
}

short SocketWorker::Wait() {
    std::array<pollfd, 2> watched{{{_wakePipe[0], POLLIN, 0}, {-1, 0, 0}}};
    if (_line) {
        const bool writing = _line->Connecting || _line->Peer->HasUnsentBytes();
        watched[1] = {_line->Peer->Descriptor(), short(writing ? POLLIN | POLLOUT : POLLIN), 0};
    }
    std::unique_lock lock(_lock);
    // Without a timer the wait is unlimited (-1); an overdue timer gives 0, and the clamp keeps
    // long waits within int.
    const int timeout = _timer ? int(std::clamp<int64_t>(_timer->Due - GetNowInMillis(), 0, INT_MAX)) : -1;
    lock.unlock();

    if (poll(watched.data(), watched.size(), timeout) <= 0) {
        return 0;
    }
    std::array<char, 256> wakes{};
    if (watched[0].revents) {
        std::ignore = read(_wakePipe[0], wakes.data(), wakes.size());
    }
    return watched[1].revents;
}

void SocketWorker::HandleEvents(short events) {
    if (std::exchange(_line->Connecting, false)) {
        _line->Peer->EndConnect();
        _listener.OnConnected(*_line->Peer);
        return;
    }
    // Hang-ups and errors lead to a read too, so that recv reveals the end or the error.
    if (events & ~POLLOUT) {
        Receive();
    }
    // Receive may have ended the line, so it has to be checked again.
    if (_line && (events & POLLOUT)) {
        _line->Peer->Flush();
    }
}

void SocketWorker::Receive() {
    Socket& socket = *_line->Peer;
    const std::optional<int> count = socket.Receive(_line->Frames.FreeSpace());
    if (!count) {
        return;
    }
    if (*count == 0) {
        return End({});
    }
    _listener.OnReceived(socket);
    _line->Frames.Commit(*count, [&](const ByteBuffer& frame) { _listener.OnFrame(socket, frame); });
}

void SocketWorker::End(const std::exception_ptr& failure) {
    // Emptied before the callback, so a second End finds nothing to report; the local line keeps
    // the socket alive meanwhile.
    if (const auto line = std::exchange(_line, std::nullopt)) {
        _listener.OnEnded(*line->Peer, failure);
    }
}

bool SocketWorker::TakeDueTick() {
    const std::scoped_lock lock(_lock);
    const int64_t now = GetNowInMillis();
    if (!_timer || now < _timer->Due) {
        return false;
    }
    // Counts from now, so missed ticks are not made up: due at 5000 with period 1000 but seen at
    // 5300, the next is at 6300.
    _timer->Due = now + _timer->Period;
    return true;
}

} // namespace Taleon::Net

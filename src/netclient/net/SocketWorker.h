#pragma once

#include "netclient/io/FrameAssembler.h"
#include "netclient/net/Socket.h"

#include <thread>

namespace Taleon::Net {

/// What a SocketWorker reports, on its own thread and holding no lock. The socket may have been replaced meanwhile.
class ISocketListener {
public:
    virtual ~ISocketListener() = default;
    virtual void OnConnected(const Socket& socket) = 0;
    virtual void OnReceived(const Socket& socket) = 0;
    virtual void OnFrame(const Socket& socket, const ByteBuffer& frame) = 0;
    /// The last word on a socket: the connect, a receive or a send failed, or (without a failure) the peer closed the
    /// stream.
    virtual void OnEnded(const Socket& socket, const std::exception_ptr& failure) = 0;
    virtual void OnTimer() = 0;
};

/// A client's one background thread: connects and serves one socket at a time, and drives one periodic timer.
class SocketWorker {
public:
    explicit SocketWorker(ISocketListener& listener);
    /// Waits for the thread: do not hold a lock that the listener takes.
    ~SocketWorker();

    /// Connects and serves this socket in place of the last one; null serves none.
    void Serve(std::shared_ptr<Socket> socket);
    /// Makes the thread look again whether the socket has unsent bytes.
    void Wake();
    void StartTimer(int64_t periodMillis);
    void StopTimer();

private:
    struct Timer {
        int64_t Period;
        int64_t Due;
    };

    /// What only the thread itself touches.
    struct Line {
        std::shared_ptr<Socket> Peer;
        FrameAssembler Frames;
        bool Connecting = true;
    };

    void Run();
    void TakeOverSocket();
    /// The socket's poll events, if it has any before the next wake or timer tick.
    short Wait();
    void HandleEvents(short events);
    void Receive();
    void End(const std::exception_ptr& failure);
    bool TakeDueTick();

    ISocketListener& _listener;
    std::array<int, 2> _wakePipe{};
    std::optional<Line> _line;

    std::mutex _lock;
    std::optional<std::shared_ptr<Socket>> _nextSocket;
    std::optional<Timer> _timer;

    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

} // namespace Taleon::Net

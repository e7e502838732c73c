#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <mutex>
#include <optional>
#include <span>

namespace Taleon::Net {

/// One non-blocking TCP connection over IPv4; failures are SocketErrors. Send and Shutdown work from any thread, the
/// rest is for the SocketWorker. The descriptor closes with the object, so its number cannot be reused under a running
/// poll.
class Socket {
public:
    Socket(const QString& host, int port);
    ~Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    bool IsConnected() const { return _connected; }
    /// Writes what the system takes now and keeps the rest, in order, for Flush.
    void Send(QByteArrayView bytes);
    void Shutdown();

    int Descriptor() const { return _descriptor; }
    /// Blocks while the host name is looked up.
    void BeginConnect();
    void EndConnect();
    bool HasUnsentBytes();
    void Flush();
    /// The number of bytes received, 0 at the end of the stream, or nothing when none are waiting.
    std::optional<int> Receive(std::span<char> into);

private:
    const std::string _host;
    const int _port;
    const int _descriptor;
    std::atomic<bool> _connected = false;
    std::mutex _sendLock;
    QByteArray _unsent;
};

/// Makes a descriptor non-blocking and keeps it from child processes.
void PrepareDescriptor(int descriptor);

} // namespace Taleon::Net

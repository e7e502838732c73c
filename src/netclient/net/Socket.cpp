/*
 * Opens a non-blocking TCP socket, connects it in two steps and buffers what the system does not
 * accept at once. BeginConnect starts the attempt; when poll reports the descriptor, EndConnect
 * collects the outcome and only then allows Send. Send and Flush share the unsent buffer under one
 * lock, which keeps bytes in order across threads.
 */
#include "netclient/net/Socket.h"

#include "netclient/net/SocketError.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Taleon::Net {

namespace {

// Reads errno, so it must run right after the failed call. An interrupted call counts as well: the
// work is tried again on a later poll.
bool WouldBlock() {
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

int OpenSocket(int port) {
    // Accepts 0 to 65535; 65536 or -1 fails before a descriptor exists that would need closing.
    if (!std::in_range<uint16_t>(port)) {
        throw SocketError::FromErrno(EINVAL);
    }
    const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    if (descriptor < 0) {
        throw SocketError::FromErrno(errno);
    }
    PrepareDescriptor(descriptor);
    return descriptor;
}

} // namespace

void PrepareDescriptor(int descriptor) {
    fcntl(descriptor, F_SETFL, O_NONBLOCK);
    fcntl(descriptor, F_SETFD, FD_CLOEXEC);
}

Socket::Socket(const QString& host, int port) : _host(host.toStdString()), _port(port), _descriptor(OpenSocket(port)) {}

Socket::~Socket() {
    close(_descriptor);
}

void Socket::Send(QByteArrayView bytes) {
    if (!_connected) {
        throw SocketError::FromErrno(ENOTCONN);
    }
    {
        // The lock ends with this block because Flush takes the same non-recursive mutex.
        const std::scoped_lock lock(_sendLock);
        _unsent.append(bytes);
    }
    Flush();
}

void Socket::Shutdown() {
    // The exchange lets one caller through. The descriptor stays open, and the worker's poll sees
    // the stream end.
    if (_connected.exchange(false)) {
        shutdown(_descriptor, SHUT_RDWR);
    }
}

void Socket::BeginConnect() {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(_host.c_str(), std::to_string(_port).c_str(), &hints, &found) != 0) {
        throw SocketError::HostNotFound();
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, &freeaddrinfo);
    // EINPROGRESS is the normal answer of a non-blocking connect; the result comes later.
    if (connect(_descriptor, address->ai_addr, address->ai_addrlen) != 0 && errno != EINPROGRESS) {
        throw SocketError::FromErrno(errno);
    }
}

void Socket::EndConnect() {
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(_descriptor, SOL_SOCKET, SO_ERROR, &error, &size) != 0) {
        error = errno;
    }
    if (error != 0) {
        throw SocketError::FromErrno(error);
    }
    _connected = true;
}

bool Socket::HasUnsentBytes() {
    const std::scoped_lock lock(_sendLock);
    return !_unsent.isEmpty();
}

void Socket::Flush() {
    const std::scoped_lock lock(_sendLock);
    while (!_unsent.isEmpty()) {
        // MSG_NOSIGNAL turns a write to a closed peer into EPIPE instead of a SIGPIPE. If 4 of 10
        // bytes are taken, the other 6 stay for the next round.
        const ssize_t sent = send(_descriptor, _unsent.constData(), size_t(_unsent.size()), MSG_NOSIGNAL);
        if (sent < 0 && WouldBlock()) {
            return;
        }
        if (sent < 0) {
            throw SocketError::FromErrno(errno);
        }
        // Unlike remove(), this does not move the bytes that stay.
        _unsent.erase(_unsent.cbegin(), _unsent.cbegin() + sent);
    }
}

std::optional<int> Socket::Receive(std::span<char> into) {
    const ssize_t received = recv(_descriptor, into.data(), into.size(), 0);
    if (received >= 0) {
        return int(received);
    }
    if (WouldBlock()) {
        return std::nullopt;
    }
    throw SocketError::FromErrno(errno);
}

} // namespace Taleon::Net

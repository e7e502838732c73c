/*
 * Plays the server for a client under test, over a real TCP connection on the loopback address. A
 * test passes Port to the client, calls Accept once the client connects, and then exchanges raw
 * bytes through ReadFrame and Write, with ServerFrame building what a server would send. One
 * connection is held at a time, and both Accept and the destructor close the one before.
 */
#pragma once

#include <QByteArray>
#include <QtEndian>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

namespace Taleon::Net {

inline QByteArray BigEndian(quint32 number) {
    QByteArray bytes(4, '\0');
    qToBigEndian(number, bytes.data());
    return bytes;
}

/// A frame as a server writes it, built without the library's help.
inline QByteArray ServerFrame(const QByteArray& payload, char compression = 0) {
    const auto checksum = quint32(crc32(0, reinterpret_cast<const Bytef*>(payload.data()), uInt(payload.size())));
    // The length counts the checksum, the compression byte and the payload, but not itself: a
    // payload of 3 bytes gives 8, and 12 bytes in all. The checksum covers the payload as passed,
    // so a compressed one must be compressed beforehand.
    return BigEndian(quint32(5 + payload.size())) + BigEndian(checksum) + compression + payload;
}

/// qCompress wraps a raw DEFLATE stream in six bytes before and four behind.
inline QByteArray Deflated(const QByteArray& bytes) {
    // The six bytes are Qt's length and the zlib header, the four the Adler-32 checksum. The input
    // must not be empty, as qCompress then returns no stream to cut.
    return qCompress(bytes).mid(6).chopped(4);
}

/// The server's end of a loopback connection, played by the test itself.
class ScriptedPeer {
public:
    ScriptedPeer() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // The port is still 0 here, so the system picks a free one, and getsockname writes it back
        // into the address.
        if (bind(_listener, generic, size) != 0 || listen(_listener, 0) != 0 ||
            getsockname(_listener, generic, &size) != 0) {
            throw std::runtime_error("cannot listen");
        }
        _port = ntohs(address.sin_port);
    }

    ~ScriptedPeer() {
        HangUp();
        close(_listener);
    }

    int Port() const { return _port; }

    void Accept() {
        HangUp();
        if (!IsReadable(_listener, PATIENCE)) {
            throw std::runtime_error("nobody connected");
        }
        _connection = accept(_listener, nullptr, nullptr);
        // Small frames leave at once instead of waiting to be joined with later ones.
        const int on = 1;
        setsockopt(_connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    // Also true once the client has closed, since poll reports the end of the stream as readable;
    // without a connection the descriptor is -1, which poll ignores.
    bool HasInput(int waitMillis = 0) const { return IsReadable(_connection, waitMillis); }

    /// The next frame with its length field; empty once the client has closed.
    QByteArray ReadFrame() const {
        const QByteArray length = Read(4);
        return length.isEmpty() ? length : length + Read(qFromBigEndian<qint32>(length.data()));
    }

    // MSG_NOSIGNAL turns a write to a closed connection into an error result; otherwise SIGPIPE
    // would end the test process.
    void Write(const QByteArray& bytes) const { send(_connection, bytes.data(), size_t(bytes.size()), MSG_NOSIGNAL); }

    void HangUp() {
        if (_connection >= 0) {
            close(std::exchange(_connection, -1));
        }
    }

    void Reset() {
        // Lingering for zero seconds makes close send a reset instead of an orderly end, so the
        // client sees the connection break.
        const linger atOnce{1, 0};
        setsockopt(_connection, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
        HangUp();
    }

private:
    static constexpr int PATIENCE = 10'000;

    static bool IsReadable(int descriptor, int waitMillis) {
        pollfd watched{descriptor, POLLIN, 0};
        return poll(&watched, 1, waitMillis) > 0;
    }

    QByteArray Read(int count) const {
        if (!HasInput(PATIENCE)) {
            throw std::runtime_error("the client sent nothing");
        }
        QByteArray bytes(count, '\0');
        // MSG_WAITALL gathers a frame that arrives in pieces. A close before the last byte gives
        // an empty array, never a partial one.
        return recv(_connection, bytes.data(), size_t(count), MSG_WAITALL) == count ? bytes : QByteArray();
    }

    int _listener = socket(AF_INET, SOCK_STREAM, 0);
    int _connection = -1;
    int _port = 0;
};

} // namespace Taleon::Net

#pragma once

#include <QString>
#include <stdexcept>

namespace Taleon::Net {

/// A failed socket call. Connection errors carry their Windows Sockets code and name, which the logs of all clients
/// share; any other error keeps the system's own number.
class SocketError : public std::runtime_error {
public:
    static constexpr int NETWORK_DOWN = 10050;
    static constexpr int NOT_CONNECTED = 10057;
    static constexpr int HOST_NOT_FOUND = 11001;

    static SocketError FromErrno(int number);
    static SocketError HostNotFound() { return {HOST_NOT_FOUND, "HostNotFound", true}; }

    int Code() const { return _code; }
    QString Name() const { return QString::fromUtf8(what()); }
    /// Whether it means that the connection is gone.
    bool IsConnectionError() const { return _connectionError; }

private:
    SocketError(int code, const std::string& name, bool connectionError)
        : std::runtime_error(name), _code(code), _connectionError(connectionError) {}

    int _code;
    bool _connectionError;
};

} // namespace Taleon::Net

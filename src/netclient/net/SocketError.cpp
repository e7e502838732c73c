/*
 * Translates errno values into SocketErrors through a fixed table.
 */
#include "netclient/net/SocketError.h"

#include <cerrno>
#include <system_error>

namespace Taleon::Net {

namespace {

struct ConnectionError {
    int Errno;
    int Code;
    const char* Name;
};

constexpr ConnectionError CONNECTION_ERRORS[] = {
    {ENETDOWN, SocketError::NETWORK_DOWN, "NetworkDown"},
    {ENETUNREACH, 10051, "NetworkUnreachable"},
    {ENETRESET, 10052, "NetworkReset"},
    {ECONNABORTED, 10053, "ConnectionAborted"},
    {ECONNRESET, 10054, "ConnectionReset"},
    {ENOTCONN, SocketError::NOT_CONNECTED, "NotConnected"},
    {EPIPE, 10058, "Shutdown"},
    {ETIMEDOUT, 10060, "TimedOut"},
    {ECONNREFUSED, 10061, "ConnectionRefused"},
    {EHOSTDOWN, 10064, "HostDown"},
};

} // namespace

// ECONNREFUSED becomes code 10061 with the name ConnectionRefused and counts as a connection
// error. EINVAL has no entry, so it keeps its own number and the system's message and does not
// count as one.
SocketError SocketError::FromErrno(int number) {
    for (const ConnectionError& known : CONNECTION_ERRORS) {
        if (known.Errno == number) {
            return {known.Code, known.Name, true};
        }
    }
    return {number, std::generic_category().message(number), false};
}

} // namespace Taleon::Net

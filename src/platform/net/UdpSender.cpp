/*
 * Looks the host up once, at construction, and sends each datagram to the address found then, so a
 * later change of the host's address goes unseen.
 */
#include "platform/net/UdpSender.h"

#include "platform/base/Exception.h"
#include <QHostInfo>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Taleon {

namespace {

// A literal address skips the lookup, which otherwise blocks the caller. IPv6 results are passed
// over; the first IPv4 one wins.
quint32 Resolve(const QString& host) {
    const QHostAddress literal(host);
    for (const QHostAddress& address : literal.isNull() ? QHostInfo::fromName(host).addresses() : QList{literal}) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol) {
            return address.toIPv4Address();
        }
    }
    throw IOException("Could not resolve host '" + host + "'");
}

} // namespace

// The lookup comes before the socket is opened: if it throws, there is no descriptor to close.
UdpSender::UdpSender(const QString& host, int port) : _address(Resolve(host)), _port(quint16(port)) {
    _socket = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

UdpSender::~UdpSender() {
    close(_socket);
}

bool UdpSender::Send(const QByteArray& datagram) const {
    // Address and port are held in host byte order and swapped only here.
    const sockaddr_in target{.sin_family = AF_INET, .sin_port = htons(_port), .sin_addr = {htonl(_address)}};
    return sendto(_socket, datagram.constData(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&target),
                  sizeof target) >= 0;
}

} // namespace Taleon

#pragma once

#include <QString>
#include <memory>

namespace Taleon {

/// Sends IPv4 datagrams to one address, from any thread. Sending never blocks and never fails.
class UdpSender {
public:
    /// Throws IOException when the host cannot be resolved.
    UdpSender(const QString& host, int port);
    UdpSender(const UdpSender&) = delete;
    ~UdpSender();

    /// False when the system did not take the datagram.
    bool Send(const QByteArray& datagram) const;

private:
    int _socket;
    quint32 _address;
    quint16 _port;
};

} // namespace Taleon

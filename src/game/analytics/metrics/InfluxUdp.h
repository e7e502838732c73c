#pragma once

#include "game/analytics/metrics/VigiloClient.h"
#include "platform/net/UdpSender.h"

namespace Taleon::Vigilo {

namespace InfluxSyntax {

/// The point as one line of the InfluxDB line protocol, without a terminator. Keys are not escaped.
QString Format(const Point& point, bool appendTimestamp);

} // namespace InfluxSyntax

/// Sends each point as one datagram, and leaves it to the collector to stamp it.
class InfluxUdpPointSender final : public IPointSender {
public:
    /// Throws IOException when the host cannot be resolved.
    InfluxUdpPointSender(const QString& host, int port) : _socket(host, port) {}

    void Send(const Point& point) override;

private:
    UdpSender _socket;
};

} // namespace Taleon::Vigilo

#pragma once

#include "netclient/net/ClientMessage.h"
#include "netclient/net/ServerMessage.h"
#include "netclient/util/ByteBuffer.h"

namespace Taleon::Net {

/// What the log shows in place of a password, a reconnect key, or bytes that may hold one.
inline constexpr auto SECRET_MASK = "******";

/// Turns client messages into frames and frames into server messages; failures are ProtocolErrors. See
/// docs/netclient.md for the layout.
class MessageCodec {
public:
    /// Checksum, counter and compression.
    static constexpr int OUTGOING_HEADER_SIZE = 9;
    /// Checksum and compression.
    static constexpr int INCOMING_HEADER_SIZE = 5;

    explicit MessageCodec(int64_t minSizeToCompress) : _minSizeToCompress(minSizeToCompress) {}

    /// A whole frame, length field included. Numbers it: write it before the next one is encoded.
    ByteBuffer Encode(const ClientMessage& message);
    void ResetCounter() { _counter = 0; }

    /// Takes a frame without its length field.
    static std::unique_ptr<ServerMessage> Decode(const ByteBuffer& frame);
    /// Whether an incoming frame is, or cannot be told from, the one that holds the reconnect key.
    static bool MayCarrySecret(const ByteBuffer& frame);

private:
    ByteBuffer BuildFrame(const ClientMessage& message);

    int64_t _minSizeToCompress;
    uint32_t _counter = 0;
};

} // namespace Taleon::Net

#pragma once

#include "netclient/io/Value.h"

namespace Taleon::Net {

class HuxClient;

enum class ServerMessageType : uint8_t {
    LOGIN_SUCCESS = 1,
    LOGIN_ERROR = 2,
    RECONNECT_SUCCESS = 3,
    RECONNECT_ERROR = 4,
    LOGOUT_SUCCESS = 5,
    USER_MESSAGE = 6,
    PING = 8,
    PONG = 9
};

/// A message from the server, which knows what it does to the client.
class ServerMessage {
public:
    /// An empty message of that type code; throws ProtocolError for an unknown code.
    static std::unique_ptr<ServerMessage> Create(uint8_t code);

    virtual ~ServerMessage() = default;
    virtual QString ToString() const { return FullTypeName(typeid(*this)); }
    /// Runs on the worker thread, inside the client's lock.
    virtual void Run(HuxClient& client) const = 0;
    virtual void ReadInput(MessageInput&) {}
};

} // namespace Taleon::Net

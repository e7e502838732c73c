/*
 * Turns a type code from the server into a message object that can fill itself and then act on the
 * client. Create picks the class, ReadInput takes the fields in wire order, and Run changes the
 * client or dispatches an event. Run depends on ReadInput having come first, since until then the
 * fields hold only their defaults. The three messages with a reason share their reading and log
 * text through one base class.
 */
#include "netclient/net/ServerMessage.h"

#include "netclient/HuxClient.h"
#include "netclient/io/MessageInput.h"
#include "netclient/util/MessageTracer.h"

namespace Taleon::Net {

class LoginSuccessServerMessage final : public ServerMessage {
public:
    QString ToString() const override {
        return QString("LOGIN SUCCESS userId: %1, data: %2").arg(_userId, MessageTracer::Trace(_data));
    }

    // State and login data are set before the event is dispatched, so a handler that asks the
    // client finds them in place.
    void Run(HuxClient& client) const override {
        client.SetState(ClientState::CONNECTED);
        client.SetLogin(_userId, _reconnectKey);
        client.DispatchEvent(ConnectSuccessEvent{{}, _userId, _data});
    }

    // The data sits between the two strings; reading in any other order would misinterpret the
    // bytes that follow.
    void ReadInput(MessageInput& input) override {
        _userId = input.ReadUtf();
        _data = input.ReadObject();
        _reconnectKey = input.ReadUtf();
    }

private:
    QString _userId;
    Value _data;
    QString _reconnectKey;
};

/// The fields of the three messages that refuse or end a login.
class ReasonServerMessage : public ServerMessage {
public:
    void ReadInput(MessageInput& input) override {
        _reason = input.ReadInt();
        _details = input.ReadObject();
    }

protected:
    QString ReasonText() const {
        // Chaining the arg() calls works because the first inserts a number, which cannot contain
        // a %2 marker for the second to replace.
        return QString("reason: %1, details: %2").arg(_reason).arg(MessageTracer::Trace(_details));
    }

    int32_t _reason = 0;
    Value _details;
};

class LoginErrorServerMessage final : public ReasonServerMessage {
public:
    QString ToString() const override { return "LOGIN ERROR " + ReasonText(); }

    // The client is marked disconnected and disposed before the event goes out, so the handler is
    // told last.
    void Run(HuxClient& client) const override {
        client.SetState(ClientState::DISCONNECTED);
        client.Dispose();
        client.DispatchEvent(ConnectErrorEvent{{}, LoginFailedReason(_reason), _details, {}});
    }
};

class ReconnectSuccessServerMessage final : public ServerMessage {
public:
    QString ToString() const override { return "RECONNECT SUCCESS"; }

    void Run(HuxClient& client) const override {
        client.SetState(ClientState::CONNECTED);
        client.DispatchEvent(ReconnectSuccessEvent{});
    }
};

class ReconnectErrorServerMessage final : public ReasonServerMessage {
public:
    QString ToString() const override { return "RECONNECT ERROR"; }
    // Unlike a refused login, this sets no client state itself and only passes the reason on.
    void Run(HuxClient& client) const override {
        client.DispatchEvent(ReconnectErrorEvent{{}, ReconnectFailedReason(_reason), _details, {}});
    }
};

class LogoutServerMessage final : public ReasonServerMessage {
public:
    QString ToString() const override { return "LOGOUT " + ReasonText(); }

    void Run(HuxClient& client) const override {
        client.SetState(ClientState::DISCONNECTED);
        client.Dispose();
        client.DispatchEvent(DisconnectEvent{{}, LogoutReason(_reason), _details});
    }
};

class UserServerMessage final : public ServerMessage {
public:
    QString ToString() const override { return MessageTracer::TraceWithType(_message); }
    void Run(HuxClient& client) const override { client.DispatchEvent(MessageEvent{{}, _message}); }

    void ReadInput(MessageInput& input) override {
        _message = input.ReadObject();
        // Rejecting null while reading means that, once reading has succeeded, Run has a real
        // message to dispatch.
        if (_message.IsNull()) {
            throw ProtocolError("user message is null");
        }
    }

private:
    Value _message;
};

class PingServerMessage final : public ServerMessage {
public:
    QString ToString() const override { return "PING"; }
    // The reply has no fields, as this ping carries nothing to echo.
    void Run(HuxClient& client) const override { client.SendMessage(std::make_shared<PongClientMessage>()); }
};

class PongServerMessage final : public ServerMessage {
public:
    void Run(HuxClient& client) const override { client.UpdateNetDelay(_sentTime); }
    void ReadInput(MessageInput& input) override { _sentTime = input.ReadLong(); }

private:
    int64_t _sentTime = 0;
};

std::unique_ptr<ServerMessage> ServerMessage::Create(uint8_t code) {
    // The enum has a fixed underlying type, so casting any byte is well defined. A code without a
    // case, such as 7, leaves the switch and reaches the throw.
    switch (ServerMessageType(code)) {
        using enum ServerMessageType;
    case LOGIN_SUCCESS: return std::make_unique<LoginSuccessServerMessage>();
    case LOGIN_ERROR: return std::make_unique<LoginErrorServerMessage>();
    case RECONNECT_SUCCESS: return std::make_unique<ReconnectSuccessServerMessage>();
    case RECONNECT_ERROR: return std::make_unique<ReconnectErrorServerMessage>();
    case LOGOUT_SUCCESS: return std::make_unique<LogoutServerMessage>();
    case USER_MESSAGE: return std::make_unique<UserServerMessage>();
    case PING: return std::make_unique<PingServerMessage>();
    case PONG: return std::make_unique<PongServerMessage>();
    }
    throw ProtocolError(QString("server message type not found: %1").arg(code));
}

} // namespace Taleon::Net

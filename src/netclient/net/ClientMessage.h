/*
 * Defines the messages a client sends: a code fixed by the base constructor, and payloads held by
 * value until WriteOutput puts them into a MessageOutput. Subclasses pass their code up, override
 * WriteFields when they have a payload and override ToString when the log should show something
 * other than the type name. The ping, pong and heartbeat classes also derive from
 * INotOrderedMessage, a base without members that serves purely as a mark.
 */
#pragma once

#include "netclient/io/Value.h"

namespace Taleon::Net {

// These values are written as the leading byte, so renumbering one changes the protocol. The
// numbering has gaps: 2 and 4 are not codes here.
enum class ClientMessageType : uint8_t {
    LOGIN = 1,
    RECONNECT = 3,
    LOGOUT = 5,
    ZONE_MESSAGE = 6,
    ROOM_MESSAGE = 7,
    PING = 8,
    PONG = 9,
    HEARTBEAT = 10
};

/// A message to the server: its type code, then its fields.
class ClientMessage {
public:
    virtual ~ClientMessage() = default;

    ClientMessageType Code() const { return _code; }
    /// Whether its bytes hold the password or the reconnect key, and so must stay out of the log.
    bool CarriesSecret() const { return _code == ClientMessageType::LOGIN || _code == ClientMessageType::RECONNECT; }
    void WriteOutput(MessageOutput& output) const;
    virtual QString ToString() const { return FullTypeName(typeid(*this)); }

protected:
    explicit ClientMessage(ClientMessageType code) : _code(code) {}

private:
    // Writes nothing by default, which suits messages that consist of their code alone: a logout
    // is the single byte 5.
    virtual void WriteFields(MessageOutput&) const {}

    ClientMessageType _code;
};

/// Marks the messages that travel with counter 0.
class INotOrderedMessage {};

class LoginClientMessage final : public ClientMessage {
public:
    LoginClientMessage(QString zone, QString login, QString password, Value data);
    QString ToString() const override;

private:
    void WriteFields(MessageOutput& output) const override;

    QString _zone;
    QString _login;
    QString _password;
    Value _data;
};

class ReconnectClientMessage final : public ClientMessage {
public:
    ReconnectClientMessage(QString zoneId, QString userId, QString reconnectKey);
    // Shows no field at all, so neither the key nor the ids reach a log through this text.
    QString ToString() const override { return "RECONNECT"; }

private:
    void WriteFields(MessageOutput& output) const override;

    QString _zoneId;
    QString _userId;
    QString _reconnectKey;
};

class LogoutClientMessage final : public ClientMessage {
public:
    LogoutClientMessage() : ClientMessage(ClientMessageType::LOGOUT) {}
    QString ToString() const override { return "LOGOUT"; }
};

class ZoneClientMessage final : public ClientMessage {
public:
    explicit ZoneClientMessage(Value message);
    QString ToString() const override;

private:
    void WriteFields(MessageOutput& output) const override;

    Value _message;
};

class RoomClientMessage final : public ClientMessage {
public:
    RoomClientMessage(QString roomId, Value message);
    QString ToString() const override;

private:
    void WriteFields(MessageOutput& output) const override;

    QString _roomId;
    Value _message;
};

class PingClientMessage final : public ClientMessage, public INotOrderedMessage {
public:
    explicit PingClientMessage(int64_t sentTime) : ClientMessage(ClientMessageType::PING), _sentTime(sentTime) {}
    QString ToString() const override { return QString("PING %1").arg(_sentTime); }

private:
    void WriteFields(MessageOutput& output) const override;

    // Set by the heartbeat service from its millisecond clock, the same clock its delay
    // calculation reads.
    int64_t _sentTime;
};

class PongClientMessage final : public ClientMessage, public INotOrderedMessage {
public:
    PongClientMessage() : ClientMessage(ClientMessageType::PONG) {}
};

/// For applications; the client itself never sends it.
class HeartbeatClientMessage final : public ClientMessage, public INotOrderedMessage {
public:
    HeartbeatClientMessage() : ClientMessage(ClientMessageType::HEARTBEAT) {}
};

} // namespace Taleon::Net

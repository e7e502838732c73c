/*
 * Writes each message to the server as one type byte followed by its fields, and renders messages
 * as log text. WriteOutput fixes that order and calls the private virtual WriteFields for the part
 * that differs. Fields carry no names here, so their sequence is the format.
 */
#include "netclient/net/ClientMessage.h"

#include "netclient/io/MessageCodec.h"
#include "netclient/io/MessageOutput.h"
#include "netclient/util/MessageTracer.h"

namespace Taleon::Net {

void ClientMessage::WriteOutput(MessageOutput& output) const {
    output.WriteByte(uint8_t(_code));
    WriteFields(output);
}

LoginClientMessage::LoginClientMessage(QString zone, QString login, QString password, Value data)
    : ClientMessage(ClientMessageType::LOGIN),
      _zone(std::move(zone)),
      _login(std::move(login)),
      _password(std::move(password)),
      _data(std::move(data)) {}

QString LoginClientMessage::ToString() const {
    // All four arguments go into one arg() call, so a marker such as %2 inside the zone or login
    // stays plain text. The mask stands in for the password, which must not be formatted here.
    return QString("LOGIN zone: %1, login: %2, password: %3, data: %4")
        .arg(_zone, _login, SECRET_MASK, MessageTracer::Trace(_data));
}

void LoginClientMessage::WriteFields(MessageOutput& output) const {
    output.WriteUtf(_zone);
    output.WriteUtf(_login);
    output.WriteUtf(_password);
    output.WriteObject(_data);
}

ReconnectClientMessage::ReconnectClientMessage(QString zoneId, QString userId, QString reconnectKey)
    : ClientMessage(ClientMessageType::RECONNECT),
      _zoneId(std::move(zoneId)),
      _userId(std::move(userId)),
      _reconnectKey(std::move(reconnectKey)) {}

// Both ids come before the key; swapping two of these strings would still compile and write a
// well-formed message with wrong contents.
void ReconnectClientMessage::WriteFields(MessageOutput& output) const {
    output.WriteUtf(_zoneId);
    output.WriteUtf(_userId);
    output.WriteUtf(_reconnectKey);
}

ZoneClientMessage::ZoneClientMessage(Value message)
    : ClientMessage(ClientMessageType::ZONE_MESSAGE), _message(std::move(message)) {}

QString ZoneClientMessage::ToString() const {
    return "ZONE " + MessageTracer::TraceWithType(_message);
}

void ZoneClientMessage::WriteFields(MessageOutput& output) const {
    output.WriteObject(_message);
}

RoomClientMessage::RoomClientMessage(QString roomId, Value message)
    : ClientMessage(ClientMessageType::ROOM_MESSAGE), _roomId(std::move(roomId)), _message(std::move(message)) {}

QString RoomClientMessage::ToString() const {
    return QString("ROOM %1, huxRoomId=%2").arg(MessageTracer::TraceWithType(_message), _roomId);
}

void RoomClientMessage::WriteFields(MessageOutput& output) const {
    output.WriteUtf(_roomId);
    output.WriteObject(_message);
}

void PingClientMessage::WriteFields(MessageOutput& output) const {
    output.WriteLong(_sentTime);
}

} // namespace Taleon::Net

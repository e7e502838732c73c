#pragma once

#include "netclient/io/Value.h"

namespace Taleon::Net {

class HuxClient;

// The server may send a number that has no name here; it is carried as it is.
enum class LoginFailedReason : int32_t {
    UNDEFINED = 0,
    INVALID_ZONE = 1,
    ZONE_IS_FULL = 2,
    AUTH_FAILED = 3,
    ALREADY_LOGGED_IN = 5,
    ZONE_DESTROYING = 6,
    TRY_AGAIN = 7,
    TIMEOUT = 8
};
enum class LogoutReason : int32_t {
    UNDEFINED,
    CLIENT_REQUEST,
    CONNECTION_LOST,
    OLD_SESSION,
    IDLE_TIMEOUT,
    USER_BANNED,
    MAINTENANCE
};
enum class ReconnectFailedReason : int32_t {
    ALREADY_CONNECTED,
    INVALID_ZONE,
    INVALID_USER,
    INVALID_RECONNECT_KEY,
    DISCONNECT,
    TIMEOUT
};

/// Something that happened on a connection. Listeners receive it inside HuxClient::Update.
struct ClientEvent {
    HuxClient* Client = nullptr;
};

struct ConnectSuccessEvent : ClientEvent {
    QString UserId;
    Value Data;
};

struct ConnectErrorEvent : ClientEvent {
    LoginFailedReason Code = LoginFailedReason::UNDEFINED;
    /// What the server sent with its refusal.
    Value Details;
    /// What went wrong on this side.
    std::exception_ptr Failure;
};

struct ReconnectSuccessEvent : ClientEvent {};

struct ReconnectErrorEvent : ClientEvent {
    ReconnectFailedReason Reason = ReconnectFailedReason::DISCONNECT;
    Value Details;
    std::exception_ptr Failure;
};

/// The server logged the client out.
struct DisconnectEvent : ClientEvent {
    LogoutReason Reason = LogoutReason::UNDEFINED;
    Value Details;
};

/// An established connection broke or was closed on this side; Reconnect resumes the login.
struct ConnectionLostEvent : ClientEvent {};

struct MessageEvent : ClientEvent {
    Value Message;

    QString ToString() const { return "MessageEvent " + (Message.IsNull() ? "null" : FullTypeName(Message.Type())); }
};

/// A frame could not be written, read or run, or the socket failed in an unusual way.
struct ClientExceptionEvent : ClientEvent {
    std::exception_ptr Exception;
};

} // namespace Taleon::Net

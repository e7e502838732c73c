/*
 * Keeps one connection to a server and turns what happens on it into events. Connect and Reconnect
 * open a socket and give it to the worker, and the On... methods take in what happens on it; those
 * that are passed a socket ignore it once it is no longer the current one. Unforced messages wait
 * in _actionQueue until the application calls Update, which also ends an attempt that takes too
 * long. State is guarded by _lock, which must be recursive, since methods that hold it call others
 * that take it again.
 */
#include "netclient/HuxClient.h"

#include "core/logging/LoggerFactory.h"
#include "netclient/net/SocketError.h"
#include "netclient/util/Time.h"

namespace Taleon::Net {

namespace {

const auto LOG = LoggerFactory::GetLogger<HuxClient>();

// Numbers the clients from 0 for the log. It is atomic because clients may be created on several
// threads.
std::atomic<int> nextInstanceId = 0;

bool IsAttempt(ClientState state) {
    return state == ClientState::CONNECTING || state == ClientState::RECONNECTING;
}

} // namespace

HuxClient::HuxClient(const ClientSettings& settings)
    : _id(nextInstanceId++),
      _settings(settings),
      _codec(settings.MinSizeToCompress),
      _heartbeat(*this, _worker),
      _worker(*this) {
    AddEventListener<MessageEvent>(
        [this](const MessageEvent& event) { _messageDispatcher.FireUserMessage(event.Message); });
}

HuxClient::~HuxClient() {
    Dispose();
}

void HuxClient::Connect(const QString& host, int port, const QString& zone, const QString& login,
                        const QString& password, const Value& loginData) {
    const std::scoped_lock lock(_lock);
    // Host, port and zone are kept because Reconnect uses them again.
    _host = host;
    _port = port;
    _zone = zone;
    Open(ClientState::CONNECTING, std::make_shared<LoginClientMessage>(zone, login, password, loginData));
}

void HuxClient::Reconnect() {
    const std::scoped_lock lock(_lock);
    Open(ClientState::RECONNECTING, std::make_shared<ReconnectClientMessage>(_zone, _userId, _reconnectKey));
}

void HuxClient::Open(ClientState state, std::shared_ptr<const ClientMessage> greeting) {
    // Must come first: DropSocket also clears the greeting and the deadline, which are set below
    // for the new attempt.
    DropSocket();
    _actionQueue.Clear();
    _state = state;
    _greeting = std::move(greeting);
    _connectDeadline = GetNowInMillis() + _settings.ConnectTimeout;
    try {
        _socket = std::make_shared<Socket>(_host, _port);
        _worker.Serve(_socket);
    } catch (const SocketError&) {
        // A socket that fails at once ends the attempt in the same way as one that fails later,
        // with an error event.
        FailAttempt(std::current_exception());
    }
}

void HuxClient::Send(const Value& message, const std::optional<QString>& room, bool force) {
    if (room) {
        SendMessage(std::make_shared<RoomClientMessage>(*room, message), force);
    } else {
        SendMessage(std::make_shared<ZoneClientMessage>(message), force);
    }
}

void HuxClient::SendMessage(std::shared_ptr<const ClientMessage> message, bool force) {
    const std::scoped_lock lock(_lock);
    // A forced message goes out at once on the caller's thread, ahead of anything still in the
    // queue.
    if (force) {
        return DoSendMessage(*message);
    }
    // The action remembers its socket weakly and is dropped if another has taken its place by the
    // time Update runs it. It takes the lock itself, because Update runs the queue without it.
    _actionQueue.Enqueue([this, message = std::move(message), meantFor = std::weak_ptr(_socket)] {
        const std::scoped_lock lock(_lock);
        if (meantFor.lock() == _socket) {
            DoSendMessage(*message);
        }
    });
}

void HuxClient::DoSendMessage(const ClientMessage& message) {
    // Only DISCONNECTED is refused: the greeting is sent while still CONNECTING or RECONNECTING,
    // and LOGOUT while DISCONNECTING.
    if (!_socket || _state == ClientState::DISCONNECTED) {
        return;
    }
    try {
        if (message.Code() != ClientMessageType::PING) {
            LOG->Trace("SendMessage " + message.ToString());
        }
        const ByteBuffer frame = _codec.Encode(message);
        if (_dumpHexEnabled) {
            LOG->Debug("SEND " + (message.CarriesSecret() ? SECRET_MASK : frame.ToHexString(0, frame.Length())));
        }
        _socket->Send(frame.Bytes());
        // Bytes that the socket did not take at once are left to the worker, which is woken for
        // them.
        if (_socket->HasUnsentBytes()) {
            _worker.Wake();
        }
        _heartbeat.NotifyRequestSent();
    } catch (const std::exception&) {
        HandleSocketError(std::current_exception());
    }
}

void HuxClient::Update() {
    try {
        // An exception from an action is logged here, so the check of the deadline below still
        // takes place.
        _actionQueue.ExecuteActions();
    } catch (...) {
        LOG->Error(QString("hux client(%1) update error while execute actions").arg(_id), std::current_exception());
    }
    const std::scoped_lock lock(_lock);
    // With a ConnectTimeout of 10000, the first Update at least ten seconds after Open fails the
    // attempt. The empty failure stands for a timeout.
    if (_connectDeadline && GetNowInMillis() >= *_connectDeadline) {
        FailAttempt({});
    }
}

void HuxClient::CloseConnection() {
    const std::scoped_lock lock(_lock);
    // A LOGOUT that fails comes back here while the close is under way.
    if (_state == ClientState::DISCONNECTING) {
        return;
    }
    if (!_socket && _state == ClientState::DISCONNECTED) {
        return LOG->Trace(LogName() + " connection already closed");
    }

    LOG->Trace(LogRecord::Create(LogName() + " close connection").Tag("StackTrace", CurrentStackTrace()));
    // A connection that was never established is reported as a failed attempt, not as a lost
    // connection.
    if (IsAttempt(_state)) {
        return FailAttempt({});
    }
    // Comes before the event, so the state is already DISCONNECTED when the event is dispatched.
    Dispose();
    DispatchEvent(ConnectionLostEvent{});
}

void HuxClient::CheckSocket() {
    const std::scoped_lock lock(_lock);
    if (_socket && _socket->IsConnected()) {
        _heartbeat.CheckSocket();
    } else {
        CloseConnection();
    }
}

void HuxClient::Dispose() {
    const std::scoped_lock lock(_lock);
    if (_state == ClientState::CONNECTED) {
        // LOGOUT is sent directly and not queued, because the socket is dropped right after it.
        _state = ClientState::DISCONNECTING;
        DoSendMessage(LogoutClientMessage());
    }
    DropSocket();
    _state = ClientState::DISCONNECTED;
}

void HuxClient::DropSocket() {
    // The field is emptied before Shutdown, so anything the old socket still reports no longer
    // counts as current.
    if (const auto socket = std::exchange(_socket, nullptr)) {
        socket->Shutdown();
    }
    _worker.Serve(nullptr);
    _greeting.reset();
    _connectDeadline.reset();
    _codec.ResetCounter();
    _heartbeat.Stop();
}

void HuxClient::FailAttempt(const std::exception_ptr& failure) {
    // Read before Dispose, which sets the state to DISCONNECTED and so loses which kind of attempt
    // this was.
    const bool reconnecting = _state == ClientState::RECONNECTING;
    Dispose();
    const QString text = reconnecting ? "Socket reconnect failed reason=" : "Socket connect failed reason=";
    if (failure) {
        LOG->Warn(text + (reconnecting ? "DISCONNECT" : "UNDEFINED"), failure);
    } else {
        LOG->Info(text + "TIMEOUT");
    }

    if (reconnecting) {
        // While reconnecting, an empty failure gives TIMEOUT and a real one DISCONNECT.
        DispatchEvent(ReconnectErrorEvent{
            {}, failure ? ReconnectFailedReason::DISCONNECT : ReconnectFailedReason::TIMEOUT, {}, failure});
    } else {
        DispatchEvent(
            ConnectErrorEvent{{}, failure ? LoginFailedReason::UNDEFINED : LoginFailedReason::TIMEOUT, {}, failure});
    }
}

void HuxClient::HandleSocketError(const std::exception_ptr& failure) {
    try {
        // Thrown again just to sort it by type. A connection error closes the connection without a
        // ClientExceptionEvent; any other error is reported by that event and does not close the
        // connection here.
        std::rethrow_exception(failure);
    } catch (const SocketError& error) {
        const QString code = QString("errorCode=%1 (%2)").arg(error.Code()).arg(error.Name());
        if (error.IsConnectionError()) {
            LOG->Info("Connection will be closed " + code + " message ''", error);
            return CloseConnection();
        }
        LOG->Error("Handle Socket exception '' " + code, error);
    } catch (...) {
        LOG->Error("Handle socket error with message ''", failure);
    }
    DispatchEvent(ClientExceptionEvent{{}, failure});
}

void HuxClient::OnConnected(const Socket& socket) {
    const std::scoped_lock lock(_lock);
    if (!IsCurrent(socket)) {
        return;
    }
    // From here on, the end of the socket is a lost connection and no longer a failed attempt;
    // OnEnded tells the two apart by this deadline.
    _connectDeadline.reset();
    // The greeting waits for Update, and Update for this lock, so the first PING goes out ahead of it.
    SendMessage(std::exchange(_greeting, nullptr));
    _heartbeat.Start();
}

void HuxClient::OnReceived(const Socket& socket) {
    const std::scoped_lock lock(_lock);
    if (IsCurrent(socket)) {
        _heartbeat.NotifyResponseReceived();
    }
}

void HuxClient::OnFrame(const Socket& socket, const ByteBuffer& frame) {
    std::unique_lock lock(_lock);
    if (!IsCurrent(socket)) {
        return;
    }
    _heartbeat.NotifyStartFrameDecoded();
    if (_dumpHexEnabled) {
        DumpReceived(frame);
    }
    try {
        // Decoding may be slow and runs the application's readers, so Update must not wait for it.
        lock.unlock();
        const auto message = MessageCodec::Decode(frame);
        lock.lock();
        // Checked again because the connection may have been closed or replaced while the lock was
        // released.
        if (IsCurrent(socket)) {
            message->Run(*this);
        }
    } catch (const std::exception& error) {
        // Decode throws with the lock released, Run with it held, so it is taken again only in the
        // first case.
        if (!lock) {
            lock.lock();
        }
        LOG->Error("process frame failed", error);
        if (IsCurrent(socket)) {
            DispatchEvent(ClientExceptionEvent{{}, std::current_exception()});
        }
    }
    // Reached after a failed frame too, so that each start told to the heartbeat is matched by an
    // end.
    _heartbeat.NotifyEndFrameDecoded();
}

void HuxClient::OnEnded(const Socket& socket, const std::exception_ptr& failure) {
    const std::scoped_lock lock(_lock);
    if (!IsCurrent(socket)) {
        return;
    }
    if (_connectDeadline) {
        return FailAttempt(failure);
    }
    if (failure) {
        HandleSocketError(failure);
    }
    // HandleSocketError may have closed the connection already. If it only reported the error, the
    // ended socket is closed here.
    if (IsCurrent(socket)) {
        CloseConnection();
    }
}

void HuxClient::OnTimer() {
    const std::scoped_lock lock(_lock);
    _heartbeat.Tick();
}

void HuxClient::SetLogin(const QString& userId, const QString& reconnectKey) {
    const std::scoped_lock lock(_lock);
    // Reconnect sends this pair in place of a login and password.
    _userId = userId;
    _reconnectKey = reconnectKey;
}

QString HuxClient::UserId() const {
    const std::scoped_lock lock(_lock);
    // Returned by value, so the copy is made while the lock is still held.
    return _userId;
}

QString HuxClient::ReconnectKey() const {
    const std::scoped_lock lock(_lock);
    return _reconnectKey;
}

QString HuxClient::Zone() const {
    const std::scoped_lock lock(_lock);
    return _zone;
}

void HuxClient::DumpReceived(const ByteBuffer& frame) const {
    if (MessageCodec::MayCarrySecret(frame)) {
        return LOG->Trace(QString("received ") + SECRET_MASK);
    }
    // Puts the length back in front of the frame, as two hex digits per header byte: with a header
    // of 4 bytes, a length of 300 would read 0000012c.
    const QString lengthField =
        QString::number(frame.Length(), 16).rightJustified(2 * FrameAssembler::HEADER_LENGTH, '0');
    LOG->Trace("received " + lengthField + frame.ToHexString(0, frame.Length()));
}

QString HuxClient::LogName() const {
    return QString("HuxClient(%1)").arg(_id);
}

void HuxClient::LogEvent(const MessageEvent& event) const {
    LOG->Trace(LogRecord::Create("Receive message from server MessageEvent: '" + event.ToString() + "'")
                   .Tag("DispatchMessageEvent", "true"));
}

void HuxClient::LogEvent(std::type_index type) const {
    // Events of this kind are logged by type name alone, without their content.
    LOG->Trace(
        LogRecord::Create(LogName() + " dispatch Event " + ShortTypeName(type)).Tag("DispatchNonMessageEvent", "true"));
}

} // namespace Taleon::Net

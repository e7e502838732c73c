#pragma once

#include "netclient/ClientSettings.h"
#include "netclient/event/EventDispatcher.h"
#include "netclient/event/MessageDispatcher.h"
#include "netclient/io/MessageCodec.h"
#include "netclient/net/SocketWorker.h"
#include "netclient/service/HeartbeatService.h"
#include "netclient/util/ActionQueue.h"

namespace Taleon::Net {

enum class ClientState { CONNECTING, RECONNECTING, CONNECTED, DISCONNECTING, DISCONNECTED };

/// One connection to a game server: logs in, resumes a login, sends and receives messages and watches the line.
/// Nothing throws; failures arrive as events. Listeners and handlers run only inside Update, which a game calls every
/// frame.
class HuxClient final : private ISocketListener {
public:
    explicit HuxClient(const ClientSettings& settings = {});
    ~HuxClient() override;

    /// Drops the connection there is, along with its undelivered events.
    void Connect(const QString& host, int port, const QString& zone, const QString& login, const QString& password,
                 const Value& loginData = {});
    /// Resumes the last login on a new connection.
    void Reconnect();
    /// To the zone, or to a room. Goes out in the next Update, or at once when forced; dropped while disconnected.
    void Send(const Value& message, const std::optional<QString>& room = {}, bool force = false);
    void SendMessage(std::shared_ptr<const ClientMessage> message, bool force = false);
    void Update();
    void CloseConnection();
    /// Sends a PING if the socket is connected, and closes the connection if not.
    void CheckSocket();

    ClientState State() const { return _state; }
    QString UserId() const;
    QString ReconnectKey() const;
    QString Zone() const;
    const ClientSettings& Settings() const { return _settings; }

    bool DumpHexEnabled() const { return _dumpHexEnabled; }
    void SetDumpHexEnabled(bool enabled) { _dumpHexEnabled = enabled; }
    bool HeartbeatLogging() const { return _heartbeat.HeartbeatLogging; }
    void SetHeartbeatLogging(bool enabled) { _heartbeat.HeartbeatLogging = enabled; }

    template <class T>
    HandlerId AddEventListener(EventHandler<T> listener) {
        return _eventDispatcher.AddEventListener<T>(std::move(listener));
    }
    void RemoveEventListener(HandlerId listener) { _eventDispatcher.RemoveEventListener(listener); }

    /// Queues the event for the next Update.
    template <std::derived_from<ClientEvent> T>
    void DispatchEvent(T event) {
        event.Client = this;
        if constexpr (std::is_same_v<T, MessageEvent>) {
            LogEvent(event);
        } else {
            LogEvent(typeid(T));
        }
        _actionQueue.Enqueue([this, event = std::move(event)] { _eventDispatcher.DispatchEvent(event); });
    }

    template <class T>
    HandlerId AddMessageHandler(MessageHandler<T> handler) {
        return _messageDispatcher.AddHandler<T>(std::move(handler));
    }
    HandlerId AddMessageHandler(MessageHandler<Value> handler, std::type_index type) {
        return _messageDispatcher.AddHandler(type, std::move(handler));
    }
    void AddMessageHandlersByType(std::type_index type, const std::vector<MessageHandler<Value>>& handlers) {
        _messageDispatcher.AddHandlersList(type, handlers);
    }
    void RemoveMessageHandler(HandlerId handler) { _messageDispatcher.RemoveHandler(handler); }
    void RemoveAllMessageHandler() { _messageDispatcher.RemoveAllHandlers(); }
    auto GetMessageHandlers() const { return _messageDispatcher.GetHandlers(); }

    // For the server messages, which run inside the client's lock.
    void SetState(ClientState state) { _state = state; }
    void SetLogin(const QString& userId, const QString& reconnectKey);
    void UpdateNetDelay(int64_t sentTime) { _heartbeat.UpdateNetDelay(sentTime); }
    /// Ends the connection without an event. Queued sends are dropped, queued events are not.
    void Dispose();

private:
    void Open(ClientState state, std::shared_ptr<const ClientMessage> greeting);
    void DropSocket();
    /// Ends a connect or reconnect that failed, or that timed out if there is no failure.
    void FailAttempt(const std::exception_ptr& failure);
    void DoSendMessage(const ClientMessage& message);
    void HandleSocketError(const std::exception_ptr& failure);
    void DumpReceived(const ByteBuffer& frame) const;
    bool IsCurrent(const Socket& socket) const { return _socket.get() == &socket; }
    QString LogName() const;
    void LogEvent(const MessageEvent& event) const;
    void LogEvent(std::type_index type) const;

    void OnConnected(const Socket& socket) override;
    void OnReceived(const Socket& socket) override;
    void OnFrame(const Socket& socket, const ByteBuffer& frame) override;
    void OnEnded(const Socket& socket, const std::exception_ptr& failure) override;
    void OnTimer() override;

    const int _id;
    const ClientSettings _settings;
    std::atomic<bool> _dumpHexEnabled = false;
    ActionQueue _actionQueue;
    EventDispatcher _eventDispatcher;
    MessageDispatcher _messageDispatcher;

    /// Guards everything below. It is never held while a listener runs.
    mutable std::recursive_mutex _lock;
    std::atomic<ClientState> _state = ClientState::DISCONNECTED;
    QString _host;
    int _port = 0;
    QString _zone;
    QString _userId;
    QString _reconnectKey;
    std::shared_ptr<Socket> _socket;
    /// The LOGIN or RECONNECT that waits for the TCP connect.
    std::shared_ptr<const ClientMessage> _greeting;
    std::optional<int64_t> _connectDeadline;
    MessageCodec _codec;
    HeartbeatService _heartbeat;
    /// Last, so that its thread ends before anything it uses.
    SocketWorker _worker;
};

} // namespace Taleon::Net

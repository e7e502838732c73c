#pragma once

#include <QString>
#include <atomic>

namespace Taleon::Net {

class HuxClient;
class SocketWorker;

/// Sends a PING when the line has been quiet, and closes the connection when the PING stays unanswered.
/// Its client calls it inside the client's lock. Ticks and decoding share a thread, so a slow frame never trips it.
class HeartbeatService {
public:
    HeartbeatService(HuxClient& client, SocketWorker& timer) : _huxClient(client), _timer(timer) {}

    std::atomic<bool> HeartbeatLogging = false;

    void Start();
    void Stop();
    void Tick();
    /// Sends a PING at once.
    void CheckSocket();

    void NotifyRequestSent();
    void NotifyResponseReceived();
    void NotifyStartFrameDecoded();
    void NotifyEndFrameDecoded();
    void UpdateNetDelay(int64_t sentTime);

private:
    void Log(const QString& step) const;

    HuxClient& _huxClient;
    SocketWorker& _timer;
    bool _running = false;
    int64_t _lastMessageSentTime = 0;
    int64_t _lastMessageReceiveTime = 0;
    int64_t _netDelayInMillis = 0;
    bool _pingSent = false;
};

} // namespace Taleon::Net

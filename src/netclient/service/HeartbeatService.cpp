/*
 * Detects a dead connection by pinging when either direction has been quiet and closing it when
 * nothing comes back. Tick compares the current time with the last send and receive times that the
 * Notify methods record. _pingSent marks an unanswered ping: while it is set, Tick sends no second
 * one, and only then can it close the connection.
 */
#include "netclient/service/HeartbeatService.h"

#include "core/logging/LoggerFactory.h"
#include "netclient/HuxClient.h"
#include "netclient/util/Time.h"

namespace Taleon::Net {

namespace {

const auto LOG = LoggerFactory::GetLogger<HeartbeatService>();

}

void HeartbeatService::Start() {
    if (!_huxClient.Settings().EnableHeartbeat) {
        return;
    }
    _running = true;
    // Both start at now, so time before the start does not count as silence.
    _lastMessageSentTime = _lastMessageReceiveTime = GetNowInMillis();
    _timer.StartTimer(_huxClient.Settings().TimerInterval);
    CheckSocket();
}

void HeartbeatService::Stop() {
    _running = false;
    _timer.StopTimer();
}

void HeartbeatService::Tick() {
    if (!_running) {
        return;
    }
    const ClientSettings& settings = _huxClient.Settings();
    const int64_t received = GetNowInMillis() - _lastMessageReceiveTime;
    const int64_t sent = GetNowInMillis() - _lastMessageSentTime;
    Log(QString("OnHeartbeatTick: received %1 sent %2").arg(received).arg(sent));

    // With an interval of 4000, an idle timeout of 2000 and a delay of 100, the connection closes
    // once nothing has arrived for 6100 milliseconds.
    if (_pingSent && received >= settings.HeartbeatInterval + settings.IdleTimeout + _netDelayInMillis) {
        Log(QString("close diff: %1").arg(received));
        _huxClient.CloseConnection();
    } else if (!_pingSent && std::max(received, sent) > settings.HeartbeatInterval) {
        CheckSocket();
    }
}

void HeartbeatService::CheckSocket() {
    Log("CheckSocket");
    _pingSent = true;
    _huxClient.SendMessage(std::make_shared<PingClientMessage>(GetNowInMillis()), true);
}

void HeartbeatService::NotifyRequestSent() {
    Log("NotifyRequestSent");
    _lastMessageSentTime = GetNowInMillis();
}

void HeartbeatService::NotifyResponseReceived() {
    Log("NotifyResponseReceived");
    _lastMessageReceiveTime = GetNowInMillis();
    _pingSent = false;
}

void HeartbeatService::NotifyStartFrameDecoded() {
    Log("NotifyStartFrameDecoded");
}

void HeartbeatService::NotifyEndFrameDecoded() {
    Log("NotifyEndFrameDecoded");
    // Postpones the close but leaves _pingSent set, so the ping still counts as unanswered.
    _lastMessageReceiveTime = GetNowInMillis();
}

void HeartbeatService::UpdateNetDelay(int64_t sentTime) {
    Log("UpdateNetDelay");
    // A time that this clock cannot have given is no echo of our PING.
    if (const int64_t now = GetNowInMillis(); sentTime >= 0 && sentTime <= now) {
        _netDelayInMillis = now - sentTime;
    }
}

void HeartbeatService::Log(const QString& step) const {
    if (HeartbeatLogging) {
        LOG->Debug(step);
    }
}

} // namespace Taleon::Net

#pragma once

#include <cstdint>

namespace Taleon::Net {

/// All times are milliseconds.
struct ClientSettings {
    static constexpr int64_t DEFAULT_HEARTBEAT_INTERVAL = 2000;
    static constexpr int64_t DEFAULT_TIMER_INTERVAL = 300;
    static constexpr int64_t DEFAULT_IDLE_TIMEOUT = 2000;
    static constexpr int32_t DEFAULT_CONNECT_TIMEOUT = 10000;
    static constexpr int64_t DEFAULT_MIN_SIZE_TO_COMPRESS = 1024;

    /// The quiet time after which a PING goes out.
    int64_t HeartbeatInterval = DEFAULT_HEARTBEAT_INTERVAL;
    /// How often the heartbeat looks at the line.
    int64_t TimerInterval = DEFAULT_TIMER_INTERVAL;
    /// The extra wait for the answer to a PING.
    int64_t IdleTimeout = DEFAULT_IDLE_TIMEOUT;
    bool EnableHeartbeat = true;
    /// Covers the TCP connect only; an unanswered login is the heartbeat's to catch.
    int32_t ConnectTimeout = DEFAULT_CONNECT_TIMEOUT;
    int64_t MinSizeToCompress = DEFAULT_MIN_SIZE_TO_COMPRESS;
};

} // namespace Taleon::Net

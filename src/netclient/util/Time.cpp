/*
 * Supplies a steady millisecond clock, range-checked date conversion and a timer that is driven by
 * polling.
 */
#include "netclient/util/Time.h"

#include "netclient/util/Errors.h"

#include <chrono>

namespace Taleon::Net {

namespace {

constexpr int64_t START_OF_YEAR_1 = -62'135'596'800'000;
constexpr int64_t START_OF_YEAR_10000 = 253'402'300'800'000;

} // namespace

int64_t GetNowInMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t DateTimeExtensions::ToMilliseconds(const QDateTime& date) {
    return date.toMSecsSinceEpoch();
}

QDateTime DateTimeExtensions::FromMilliseconds(int64_t milliseconds) {
    if (milliseconds < START_OF_YEAR_1 || milliseconds >= START_OF_YEAR_10000) {
        throw ProtocolError(QString("date out of range: %1").arg(milliseconds));
    }
    return QDateTime::fromMSecsSinceEpoch(milliseconds);
}

void SimpleTimer::SetInterval(double milliseconds) {
    _interval = milliseconds;
    Update();
}

void SimpleTimer::Update() {
    const int64_t now = GetNowInMillis();
    // An empty _lastFired lets the first enabled call through at once.
    if (!Enabled || (_lastFired && double(now - *_lastFired) < _interval)) {
        return;
    }
    // Stamped with the actual time, so missed periods are not made up: with interval 100 and a
    // last firing at 1000, a call at 1350 fires once and the next is due at 1450.
    _lastFired = now;
    // Iterates over a copy, since a callback may change Elapsed or call Dispose.
    for (const auto& callback : std::vector(Elapsed)) {
        callback();
    }
}

void SimpleTimer::Dispose() {
    Elapsed.clear();
    Enabled = false;
}

} // namespace Taleon::Net

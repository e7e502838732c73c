#pragma once

#include <QDateTime>
#include <functional>
#include <optional>
#include <vector>

namespace Taleon::Net {

/// Milliseconds on a clock that a change of the wall clock does not move. Only differences mean anything.
int64_t GetNowInMillis();

namespace DateTimeExtensions {

int64_t ToMilliseconds(const QDateTime& date);
/// Local time. Throws ProtocolError outside the years 1 to 9999.
QDateTime FromMilliseconds(int64_t milliseconds);

} // namespace DateTimeExtensions

/// A repeating timer for applications that fires from their own calls of Update, the first time at once.
class SimpleTimer {
public:
    bool Enabled = false;
    std::vector<std::function<void()>> Elapsed;

    double Interval() const { return _interval; }
    void SetInterval(double milliseconds);
    void Update();
    void Dispose();

private:
    double _interval = 0;
    std::optional<int64_t> _lastFired;
};

} // namespace Taleon::Net

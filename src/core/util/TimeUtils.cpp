/*
 * Converts between dates, Unix seconds and display texts, with the current time taken from
 * FrameClock. Values are computed in 64 bits and saturated where they become int, and both timer
 * formats go through one helper that keeps the time within a day.
 */
#include "core/util/TimeUtils.h"

#include "core/util/MathUtils.h"
#include "platform/async/FrameClock.h"

#include <QTimeZone>

namespace Taleon::TimeUtils {
namespace {

constexpr qint64 MS_IN_SEC = 1000;
constexpr qint64 SEC_IN_DAY = 86400;

QTime WithinDay(qint64 seconds) {
    // The sign is dropped, so -90 reads as 00:01:30. The remainder stays below 86,400,000 ms,
    // which fits the int cast.
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(std::abs(seconds) % SEC_IN_DAY * MS_IN_SEC));
}

} // namespace

int Now() {
    return MathUtils::SaturateToInt(NowMs() / MS_IN_SEC);
}

qint64 NowMs() {
    return FrameClock::NowMs();
}

int ToUnixTimestamp(const QDateTime& date) {
    return MathUtils::SaturateToInt(ToMsTimestamp(date) / MS_IN_SEC);
}

qint64 ToMsTimestamp(const QDateTime& date) {
    return date.toMSecsSinceEpoch();
}

QDateTime FromUnixTimestamp(int seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds);
}

QDateTime FromTimestamp(int seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
}

QDateTime GetDefaultDateTime() {
    return FromTimestamp(0);
}

QString ConvertToTimerFormat(int seconds) {
    return WithinDay(seconds).toString(u"HH:mm:ss");
}

QString ConvertToTimerWithoutSeconds(int seconds) {
    // Widened before the addition, so a value near the int maximum cannot overflow; 61 seconds
    // become 121 and read as 00:02.
    return WithinDay(qint64{seconds} + SEC_IN_MINUTE).toString(u"HH:mm");
}

QString ConvertToDateTimeFormat(int unixSeconds) {
    // On the 24-hour clock: a twelve-hour reading without its marker would tell 05:12 for 17:12.
    return QLocale::c().toString(FromTimestamp(unixSeconds), u"dd.MM.yyyy HH:mm");
}

int MinToSec(int minutes) {
    return MathUtils::SaturateToInt(qint64{minutes} * SEC_IN_MINUTE);
}

int TimeZoneOffset() {
    return QTimeZone::systemTimeZone().standardTimeOffset(QDateTime::currentDateTimeUtc()) / SEC_IN_MINUTE;
}

} // namespace Taleon::TimeUtils

namespace Taleon {

int DateTimeExtension::Timestamp(const QDateTime& date) {
    // Relabels the reading instead of converting it: 12:00 at UTC+3 gives the seconds of 12:00
    // UTC.
    return TimeUtils::ToUnixTimestamp(QDateTime(date.date(), date.time(), QTimeZone::utc()));
}

QString DateUtils::GetMonthByIndex(int index) {
    return QLocale::c().monthName(index >= 1 && index <= 12 ? index : 1).toLower();
}

} // namespace Taleon

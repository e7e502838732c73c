#pragma once

/// Unix time and the texts of timers and dates. Timer texts leave whole days out.
namespace Taleon::TimeUtils {

constexpr int SEC_IN_MINUTE = 60;

/// The device's clock in Unix seconds.
int Now();
qint64 NowMs();
int ToUnixTimestamp(const QDateTime& date);
qint64 ToMsTimestamp(const QDateTime& date);
/// In local time.
QDateTime FromUnixTimestamp(int seconds);
/// In UTC.
QDateTime FromTimestamp(int seconds);
QDateTime GetDefaultDateTime();

/// "hh:mm:ss".
QString ConvertToTimerFormat(int seconds);
/// "hh:mm"; a minute that has begun counts as whole.
QString ConvertToTimerWithoutSeconds(int seconds);
/// "dd.MM.yyyy HH:mm" in UTC, on the 24-hour clock.
QString ConvertToDateTimeFormat(int unixSeconds);
int MinToSec(int minutes);
/// Minutes east of UTC, without daylight saving.
int TimeZoneOffset();

} // namespace Taleon::TimeUtils

namespace Taleon::DateTimeExtension {

/// The date's clock reading as Unix seconds, whatever its time zone.
int Timestamp(const QDateTime& date);

} // namespace Taleon::DateTimeExtension

namespace Taleon::DateUtils {

/// The lower-case English name of month 1 to 12; "january" for any other number.
QString GetMonthByIndex(int index);

} // namespace Taleon::DateUtils

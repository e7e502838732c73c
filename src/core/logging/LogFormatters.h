#pragma once

#include "core/logging/LogRecord.h"

namespace Taleon {

/// The first `maxLength` characters and "...", or the text itself when it fits.
QString CutForLog(const QString& text, int maxLength);

/// Hides the values of passwords, tokens and the like in JSON text, which need not be well-formed.
QString MaskSecrets(QString json);

namespace StackTraceFormatter {

constexpr QStringView TRIM_REPLACE = u"\n ... \n";

/// Optionally drops library namespaces, then cuts out the middle of a text longer than `maxLength`.
QString Format(QString stacktrace, int maxLength, bool stripStackTrace);

} // namespace StackTraceFormatter

namespace ExceptionFormatter {

constexpr int MAX_MESSAGE_LENGTH = 400;

/// The stack of the outermost exception, then type, message and stack of each cause, sharing `maxLength`.
QString Format(const LoggedException& exception, int maxLength, bool stripStackTrace);
int GetInnerCount(const LoggedException& exception);

} // namespace ExceptionFormatter
} // namespace Taleon

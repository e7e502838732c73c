#pragma once

#include "core/logging/LogRecord.h"

namespace Taleon {

/// The program's own console: the standard error stream, and the recent lines that the administrators' console shows.
/// Unlike a logger it needs no configuration. Safe to use from any thread.
namespace EngineLog {

struct Entry {
    /// Counts up from 1.
    qint64 Number = 0;
    LogLevel Level = LogLevel::INFO;
    QString Text;
};

void Write(LogLevel level, const QString& text);
inline void Info(const QString& text) {
    Write(LogLevel::INFO, text);
}
inline void Warn(const QString& text) {
    Write(LogLevel::WARN, text);
}
inline void Error(const QString& text) {
    Write(LogLevel::ERROR, text);
}

/// The entries after the one of that number, as far as they are still kept.
std::vector<Entry> EntriesAfter(qint64 number);
void Clear();
/// Whether entries also go to the standard error stream, as they do at first.
void SetEcho(bool echo);

} // namespace EngineLog

} // namespace Taleon

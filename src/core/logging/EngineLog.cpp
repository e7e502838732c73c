/*
 * Sends lines to the standard error stream and keeps the newest 300 in memory, through one shared
 * object made at first use. Each write gets the next number, and a reader passes the last number
 * it has seen to get what came since. The lock guards the entries and the counter; the output's
 * sink has its own.
 */
#include "core/logging/EngineLog.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace Taleon {

namespace {

constexpr size_t KEPT_ENTRIES = 300;

struct Console {
    Console() {
        Output.set_pattern("%^%v%$");
        Output.set_level(spdlog::level::trace);
    }

    std::mutex Lock;
    spdlog::logger Output{"console", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    std::deque<EngineLog::Entry> Entries;
    qint64 Written = 0;
};

Console& TheConsole() {
    static Console console;
    return console;
}

} // namespace

void EngineLog::Write(LogLevel level, const QString& text) {
    Console& console = TheConsole();
    // Our levels are spdlog's first five, in the same order.
    console.Output.log(static_cast<spdlog::level::level_enum>(level), text.toStdString());
    const std::scoped_lock lock(console.Lock);
    // Numbering and appending under the same lock keeps the numbers ascending, which the binary
    // search in EntriesAfter needs.
    console.Entries.push_back({++console.Written, level, text});
    if (console.Entries.size() > KEPT_ENTRIES) {
        console.Entries.pop_front();
    }
}

std::vector<EngineLog::Entry> EngineLog::EntriesAfter(qint64 number) {
    Console& console = TheConsole();
    const std::scoped_lock lock(console.Lock);
    // After 600 writes, 301 to 600 are kept: 598 gives 599 and 600, while 10 gives all 300.
    return {std::ranges::upper_bound(console.Entries, number, {}, &Entry::Number), console.Entries.end()};
}

void EngineLog::Clear() {
    const std::scoped_lock lock(TheConsole().Lock);
    // Written goes on counting, so a number that a reader remembers stays valid.
    TheConsole().Entries.clear();
}

void EngineLog::SetEcho(bool echo) {
    TheConsole().Output.set_level(echo ? spdlog::level::trace : spdlog::level::off);
}

} // namespace Taleon

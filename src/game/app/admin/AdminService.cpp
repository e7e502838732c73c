/*
 * Fills the command table and keeps an optional memory log. Init must run before the console can
 * find the administrators' commands. While logging is on and the platform is not mobile, a timer
 * chain and calls to LogMemory both append lines to one file, and both depend on the same
 * _logMemory flag.
 */
#include "game/app/admin/AdminService.h"

#include "core/ioc/AppContext.h"
#include "core/logging/LoggerFactory.h"
#include "game/app/admin/AdminCommands.h"
#include "game/app/admin/ConsoleCommands.h"
#include "game/base/memory/CheckMemoryService.h"
#include "game/story/screen/StoryScreen.h"
#include "platform/device/Application.h"
#include "platform/device/SystemInfo.h"
#include "platform/storage/Files.h"
#include "platform/storage/StoredSettings.h"
#include "ui/screens/ScreenStructureManager.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("AdminService");

constexpr float MEMORY_INTERVAL = 2;

void AppendMemoryLine(const QString& place) {
    const QString now = QLocale::c().toString(FrameClock::UtcNow().toLocalTime(), "M/d/yyyy h:mm:ss AP");
    const float megabytes = CheckMemoryService::ConvertSizeToMb(SystemInfo::ResidentMemoryBytes());
    try {
        // A line that cannot be written is only logged, so a file error does not reach the timer
        // or the caller.
        Files::AppendWhole(AdminService::MEMORY_FILE,
                           (now + ' ' + Numbers::ToText(megabytes) + " place=" + place + '\n').toUtf8());
    } catch (const IOException& failure) {
        LOG->Warn("Cannot write the memory log", failure);
    }
}

} // namespace

Ref<StoryScreen> AdminService::GetStoryScreen() {
    return StoryAutoplay::CurrentScreen();
}

void AdminService::SetAutoplay(AutoplayMode mode) {
    StoryAutoplay::Set(mode);
}

void AdminService::Init() {
    ConsoleCommands& commands = *AppContext::Resolve<ConsoleCommands>();
    AdminCommands::AddPlayerCommands(commands);
    AdminCommands::AddStoryCommands(commands);
    AdminCommands::AddAccountCommands(commands);
    AdminCommands::AddDeviceCommands(commands);
}

void AdminService::ActivateLogMemory(int active) {
    _logMemory = active != 0;
    ScheduleMemoryLine();
}

void AdminService::ScheduleMemoryLine() {
    if (_logMemory && !Application::IsMobilePlatform()) {
        // Each firing writes a line and arms the next timer. After ActivateLogMemory(0) a timer
        // already waiting writes one more line, then finds the flag off and stops.
        Timer::Once(this, MEMORY_INTERVAL, [this] {
            AppendMemoryLine({});
            ScheduleMemoryLine();
        });
    }
}

void AdminService::LogMemory(const QString& place) {
    if (_logMemory && !Application::IsMobilePlatform()) {
        AppendMemoryLine(place);
    }
}

} // namespace Taleon

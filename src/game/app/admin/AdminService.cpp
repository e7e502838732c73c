#include "game/app/admin/AdminService.h"

#include "core/ioc/AppContext.h"
#include "core/logging/LoggerFactory.h"
#include "game/app/admin/AdminCommands.h"
#include "game/app/admin/ConsoleCommands.h"
#include "game/base/memory/CheckMemoryService.h"
#include "game/story/screen/StoryScreen.h"
#include "platform/device/Application.h"
#include "platform/device/SystemInfo.h"
#include "platform/storage/StoredSettings.h"
#include "ui/screens/ScreenStructureManager.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("AdminService");

const QString DRAFT_KEY = "draftEnabled";
const QString AUTOPLAY_UI_KEY = "autoplayUIEnabled";
constexpr float MEMORY_INTERVAL = 2;

void AppendMemoryLine(const QString& place) {
    const QString now = QLocale::c().toString(FrameClock::UtcNow().toLocalTime(), "M/d/yyyy h:mm:ss AP");
    const float megabytes = CheckMemoryService::ConvertSizeToMb(SystemInfo::ResidentMemoryBytes());
    QFile file(AdminService::MEMORY_FILE);
    if (!file.open(QIODevice::Append) ||
        file.write((now + ' ' + Numbers::ToText(megabytes) + " place=" + place + '\n').toUtf8()) < 0) {
        LOG->Warn("Cannot write the memory log: " + file.errorString());
    }
}

} // namespace

bool AdminService::DraftEnabled() {
    return StoredSettings::GetInt(DRAFT_KEY) != 0;
}

void AdminService::SetDraftEnabled(bool enabled) {
    StoredSettings::SetInt(DRAFT_KEY, enabled ? 1 : 0);
}

bool AdminService::HasSavedDraftEnabling() {
    return StoredSettings::HasKey(DRAFT_KEY);
}

bool AdminService::AutoplayUIEnabled() {
    return StoredSettings::GetInt(AUTOPLAY_UI_KEY) != 0;
}

void AdminService::SetAutoplayUIEnabled(bool enabled) {
    StoredSettings::SetInt(AUTOPLAY_UI_KEY, enabled ? 1 : 0);
}

Ref<StoryScreen> AdminService::GetStoryScreen() {
    const Ref<SceneObject> ui = AppContext::Resolve<ScreenStructureManager>()->ScreenUiContainer();
    return ui ? ui->Parent()->GetComponent<StoryScreen>() : nullptr;
}

void AdminService::SetAutoplay(AutoplayMode mode) {
    const Ref<StoryScreen> screen = GetStoryScreen();
    if (!screen) {
        return;
    }
    switch (mode) {
    case AutoplayMode::STOP: return screen->StopAutoplay();
    case AutoplayMode::NORMAL: return screen->StartAutoplay(StoryScreen::AUTOPLAY_DEFAULT_TIME);
    case AutoplayMode::FAST: return screen->StartAutoplay(StoryScreen::AUTOPLAY_FAST_TIME);
    case AutoplayMode::FROM_OPTION_TO_OPTION: return screen->ChangeAutoplayToOption();
    }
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

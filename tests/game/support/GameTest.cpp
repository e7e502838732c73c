/*
 * Runs the whole game for a test: it prepares the device and the server, launches the application
 * and follows its start-up. Settings and server seeds have to be in place before Launch, since the
 * start-up reads them. A check at the end of each frame notices a new container and subscribes to
 * its events, and these set the flag that WaitForStartUp waits for.
 */
#include "game/support/GameTest.h"

#include "core/events/MessageBus.h"
#include "core/l10n/LangUtils.h"
#include "core/settings/SettingsData.h"
#include "core/stats/StatsEvents.h"
#include "game/app/GameApplication.h"
#include "game/home/HomeScreen.h"
#include "platform/device/Application.h"
#include "platform/storage/StoredSettings.h"
#include "platform/vendors/AdTracking.h"

namespace Taleon {

GameTest::GameTest() : AppTest("game", 30) {
    UseDevice(DEVICE_ID);
    SettingsData::SetLang(ChosenLanguage());
    StoredSettings::SetString(AdTrackingService::STATUS_KEY, EnumName(TrackingStatus::AUTHORIZED));
}

// The subscribed handlers hold this and write to its fields, so the application is closed while
// those fields still exist.
GameTest::~GameTest() {
    // Before the start-up's followers go.
    CloseApp();
}

void GameTest::UseDevice(const QString& deviceId) {
    Application::Options().DeviceId = deviceId;
}

// Uses the device id set at that moment, so UseDevice has to come first.
int GameTest::RegisterReader() {
    return Server().CreatePlayer(Application::Options().DeviceId);
}

void GameTest::SilenceArrival() {
    Server().PatchRules({{"news", StandIn::Json::array()}, {"gifts", {{"enabled", false}}}});
}

void GameTest::Launch() {
    // Cleared before launching, so that WaitForStartUp cannot pass on the finish of an earlier
    // run.
    _startedUp = false;
    GameApplication::Launch();
    FrameClock::Add(FramePhase::END_OF_FRAME, [this] { return FollowStartUp(); });
}

bool GameTest::FollowStartUp() {
    const Ref<IoCContainer> container = AppContext::Container();
    // A known container needs nothing more. With a new one, or with none, the flag and the task
    // list start afresh. The weak reference does not keep an old container alive.
    if (container && container == _followed.Lock()) {
        return true;
    }
    _startedUp = false;
    _startedTasks.clear();
    _followed = container;
    if (container) {
        Get<Subscriber<FilterEvent>>()->Subscribe(
            FilterEvent::STARTED, this, [this](const FilterEvent& event) { _startedTasks += event.FilterName; });
        Get<Subscriber<DeviceInfoEvent>>()->Subscribe(DeviceInfoEvent::INIT, this, [this] { _startedUp = true; });
    }
    return true;
}

void GameTest::WaitForStartUp() {
    WaitFor("the start-up to finish", [this] { return _startedUp && AppContext::Container(); }, 60);
}

void GameTest::StartAsNewReader() {
    Launch();
    WaitForStartUp();
    if (Find("OKButton")) {
        Tap("OKButton");
    }
    WaitFor("pfStartBooksPanel");
    Step(SETTLE_SECONDS);
}

void GameTest::AcceptTerms() {
    if (LangUtils::ValueOf(SettingsData::Lang()) != Lang::RU) {
        Tap("OKButton");
    }
}

void GameTest::StartAsReturningReader() {
    Server().Answer("progress/hasLangProgress", true);
    Launch();
    WaitForStartUp();
    WaitForScreen<HomeScreen>();
}

void GameTest::StartAtHome() {
    SilenceArrival();
    StartAsReturningReader();
    CloseDialogs();
}

double GameTest::NumberIn(const QString& text) {
    // Takes digits with separators between them but none at the end: "1,234.5 left" gives
    // "1,234.5", and "12." gives "12". Without a digit the conversion fails, which gives NaN.
    static const QRegularExpression NUMBER(R"(\d([\d.,\s]*\d)?)", QRegularExpression::UseUnicodePropertiesOption);
    bool read = false;
    const double value =
        LangUtils::LocaleOf(Get<IL10nService>()->Lang()).toDouble(NUMBER.match(text).captured(), &read);
    return read ? value : std::nan("");
}

void GameTest::Relaunch() {
    Quit();
    Launch();
    WaitForStartUp();
}

void GameTest::CloseDialogs() {
    // Hiding a dialog restarts the quiet time, so one that opens shortly after another closes is
    // caught too.
    double quietSince = FrameClock::Time();
    WaitFor("the dialogs to close", [&] {
        if (Dialogs()->HasAnyDialog()) {
            Dialogs()->HideAll();
            quietSince = FrameClock::Time();
        }
        return FrameClock::Time() - quietSince > SETTLE_SECONDS;
    });
}

void GameTest::SkipTime(qint64 seconds) {
    // Both clocks move by the same amount, the device's in milliseconds: 60 seconds add 60,000.
    Server().AdvanceClock(seconds);
    FrameClock::SetSteppedNow(FrameClock::NowMs() + seconds * 1000);
    Step();
}

QString GameTest::TextOf(const QString& path) {
    return VisibleTexts(WaitFor(path)).join('\n');
}

} // namespace Taleon

#include "game/support/GameTest.h"

#include "core/events/MessageBus.h"
#include "core/l10n/LangUtils.h"
#include "core/logging/EngineLog.h"
#include "core/logging/LogRouter.h"
#include "core/settings/SettingsData.h"
#include "core/stats/StatsEvents.h"
#include "game/app/GameApplication.h"
#include "game/home/HomeScreen.h"
#include "platform/device/Application.h"
#include "platform/net/Http.h"
#include "platform/scene/Scene.h"
#include "platform/storage/StoredSettings.h"
#include "platform/vendors/AdTracking.h"

namespace Taleon {

class GameTest::LogTap final : public LogTarget {
public:
    explicit LogTap(GameTest& test) : _test(test) {}

    void Write(const LogEvent& event, const OrderedMap<QString, QString>& /*globalProperties*/) override {
        const std::scoped_lock lock(_lock);
        _lines.append(event.ToLine());
        if (event.Level >= LogLevel::WARN) {
            ShowProblem(EnumName(event.Level).toLower(), _lines.back());
        }
        if (event.Level == LogLevel::ERROR) {
            _test.ReportProblem(_lines.back());
        }
    }

    QStringList Lines() {
        const std::scoped_lock lock(_lock);
        return _lines;
    }

private:
    GameTest& _test;
    std::mutex _lock;
    QStringList _lines;
};

GameTest::GameTest() : _logTap(std::make_shared<LogTap>(*this)) {
    LogRouter::Instance().AddTap(_logTap);
    EngineLog::SetEcho(false);
    EngineLog::Clear();
    Application::Options().ConfigUrl = _server.ConfigUrl();
    UseDevice(DEVICE_ID);
    SettingsData::SetLang(ChosenLanguage());
    StoredSettings::SetString(AdTrackingService::STATUS_KEY, EnumName(TrackingStatus::AUTHORIZED));
}

GameTest::~GameTest() {
    constexpr qsizetype PRINTED_LINES = 25;
    if (HasFailure()) {
        const QStringList lines = _logTap->Lines().filter(QRegularExpression(R"(^\[(INFO|WARN|ERROR)\])"));
        std::cerr << "The game's log ended:\n"
                  << lines.last(std::min(lines.size(), PRINTED_LINES)).join('\n').toStdString() << '\n';
    }
    // Here, while the server and the tap are still there.
    Scene::Close();
    LogRouter::Instance().Reset();
    EngineLog::SetEcho(true);
}

void GameTest::UseDevice(const QString& deviceId) {
    Application::Options().DeviceId = deviceId;
}

int GameTest::RegisterReader() {
    return _server.CreatePlayer(Application::Options().DeviceId);
}

void GameTest::SilenceArrival() {
    _server.PatchRules({{"news", StandIn::Json::array()}, {"gifts", {{"enabled", false}}}});
}

void GameTest::Launch() {
    _startedUp = false;
    GameApplication::Launch();
    FrameClock::Add(FramePhase::END_OF_FRAME, [this] { return FollowStartUp(); });
}

bool GameTest::FollowStartUp() {
    const Ref<IoCContainer> container = AppContext::Container();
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
    _server.Answer("progress/hasLangProgress", true);
    Launch();
    WaitForStartUp();
    WaitForScreen<HomeScreen>();
}

void GameTest::StartAtHome() {
    SilenceArrival();
    StartAsReturningReader();
    CloseDialogs();
}

void GameTest::Quit() {
    Application::Quitting()();
    Http::Flush(1);
    Scene::Close();
    Scene::Open();
}

double GameTest::NumberIn(const QString& text) {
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
    _server.AdvanceClock(seconds);
    FrameClock::SetSteppedNow(FrameClock::NowMs() + seconds * 1000);
    Step();
}

void GameTest::WaitForText(const QString& text) {
    WaitFor("the text '" + text + "'", [&] { return Shows(text); });
}

QString GameTest::TextOf(const QString& path) {
    return VisibleTexts(WaitFor(path)).join('\n');
}

QString GameTest::Log() const {
    return _logTap->Lines().join('\n');
}

} // namespace Taleon

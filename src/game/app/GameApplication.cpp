/*
 * Starts and restarts the game around one persistent scene object. Launch registers a scene whose
 * builder creates that object; Awake subscribes the failure handlers and queues InitApp, which
 * builds the container, injects this component and opens the welcome screen. The injected fields
 * are therefore empty until InitApp has run. Restart loads the scene again, then clears the
 * context and destroys the old object, and a failed file load seen by the task handler leads there
 * through an alert.
 */
#include "game/app/GameApplication.h"

#include "core/async/MainThreadDispatcher.h"
#include "core/events/MessageBus.h"
#include "core/ioc/AppContext.h"
#include "core/l10n/LangUtils.h"
#include "core/logging/LogInitializer.h"
#include "core/logging/LoggerFactory.h"
#include "core/settings/SettingsData.h"
#include "core/stats/StatsEvents.h"
#include "game/app/GameContextSetup.h"
#include "game/app/ui/WelcomeScreen.h"
#include "game/common/DialogManagerHelper.h"
#include "platform/base/Failures.h"
#include "platform/device/Application.h"
#include "platform/device/SystemInfo.h"
#include "platform/scene/Scene.h"
#include "platform/vendors/CrashReports.h"
#include "resources/L10nLoader.h"
#include "resources/packs/EmbededPacks.h"
#include "resources/packs/ResourcePackManager.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("GameApplication");

constexpr int FRAME_RATE = 60;
constexpr auto APP_URI = "market://details?id=com.corvana.taleon";
constexpr auto IOS_URI = TALEON_IOS_STORE_URL;
constexpr auto DEF_URI = TALEON_TEST_BUILDS_URL;

WeakRef<GameApplication> instance;

void HandleException(const std::exception_ptr& failure) {
    LOG->Error("Unhandled exception: " + DescribeException(failure) + ", stackTrace: \n" +
               LoggedException(failure).Chain.at(0).StackTrace);
}

void HandlePromiseException(const std::exception_ptr& failure) {
    LOG->Error("Unhandled promise exception", failure);
}

} // namespace

void GameApplication::Describe(Injections<GameApplication>& d) {
    d.Inject(&GameApplication::_screenManager, &GameApplication::_l10nLoader, &GameApplication::_packManager,
             &GameApplication::_spentTimePublisher);
}

void GameApplication::Launch() {
    LogInitializer::InitLog();
    Scene::Register(SCENE_NAME, [] { SceneObject::Create("_app_")->AddComponent<GameApplication>(); });
    Scene::Load(SCENE_NAME);
}

void GameApplication::Restart() {
    // First, since this drops the waiting tasks: none of them may see what follows.
    Scene::Load(SCENE_NAME);
    AppContext::Clear();
    // Awake exempts the owner from scene loads, so it must be destroyed by hand, and the container
    // component that InitApp put on it goes too.
    if (instance) {
        instance->Owner()->DestroyImmediate();
    }
}

Task<> GameApplication::AlertAndRestart(QString message, QString title) {
    co_await DialogManagerHelper::ShowAlert(AppContext::Resolve<DialogManager>(), title, message);
    Restart();
}

void GameApplication::Awake() {
    // Gives default-constructed QLocale objects the same number and date formats on every device.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    MainThreadDispatcher::AddDispatcherToScene();
    // Subscribed before InitApp is queued, so failures during the set-up are logged too.
    Failures::Unhandled().Subscribe(this, &HandleException);
    Failures::UnhandledRejection().Subscribe(this, &HandlePromiseException);
    Failures::UnobservedTask().Subscribe(this, &GameApplication::HandleTaskException);
    instance = this;
    Application::KeepScreenOn();
    Application::SetTargetFrameRate(FRAME_RATE);
    Owner()->DontDestroyOnLoad();
    MainThreadDispatcher::Enqueue(Bind(this, &GameApplication::InitApp));
}

void GameApplication::Start() {
    // A failure to set the crash-report key is logged and does not stop the start.
    try {
        CrashReports::SetCustomKey("analyticsUserId", SystemInfo::DeviceUniqueIdentifier());
    } catch (const Exception& failure) {
        LOG->Error("GameApplication: Crashlytics.SetCustomKey", failure);
    }
}

void GameApplication::OnApplicationQuit() {
    // Null if the game quits before InitApp has injected the fields.
    if (_spentTimePublisher) {
        _spentTimePublisher->Publish(SpentTimeEvent::INFO);
    }
}

void GameApplication::InitApp() {
    // The order matters: the container must exist before injection, and injection must fill
    // _packManager and _l10nLoader before they are used.
    GameContextSetup::Init(Owner());
    AppContext::Inject(*this);
    _packManager->AddResourcePack("embededsync", New<EmbededSyncPack>());
    _l10nLoader->LoadEmbededLangs();
    // The start-up sets the language only once the server has answered, which a reader may wait long for.
    if (const QString stored = SettingsData::Lang(); !stored.isEmpty()) {
        AppContext::Resolve<IL10nService>()->SetLang(LangUtils::ValueOf(stored));
    }
    _screenManager->LoadScreen<WelcomeScreen>(WelcomeScreenMode::INIT);
}

void GameApplication::HandleTaskException(const std::exception_ptr& failure) {
    LOG->Error("A task failed, and nobody awaited it", failure);
    // One broken download often fails several tasks.
    if (ExceptionAs<FileLoadException>(failure) && !std::exchange(_alertingOfDownload, true)) {
        AlertAndRestart("#welcomeLoadingError").State()->OnCompleted(Bind(this, [this] {
            _alertingOfDownload = false;
        }));
    }
}

void UpdateAppInfo::GoToStore() {
    switch (Application::Platform()) {
    case RuntimePlatform::ANDROID: Application::OpenUrl(APP_URI); return;
    case RuntimePlatform::IOS: Application::OpenUrl(IOS_URI); return;
    case RuntimePlatform::DESKTOP: Application::OpenUrl(DEF_URI); return;
    }
}

} // namespace Taleon

/*
 * Registers the console commands that act on the app and the device. AddDeviceCommands binds each
 * command word to a handler, mostly a free function in the unnamed namespace. The handlers share
 * no state of their own and look their services up when a command runs, so registering them needs
 * none of those services yet. Answers go to EngineLog, and the two commands that show an id also
 * put it on the clipboard.
 */
#include "core/device/PlatformUtils.h"
#include "core/ioc/AppContext.h"
#include "core/logging/EngineLog.h"
#include "core/logging/LoggerFactory.h"
#include "game/ads/dummy/DummyAdProvider.h"
#include "game/analytics/push/PushNotificationService.h"
#include "game/app/admin/AdminCommands.h"
#include "game/app/admin/AdminService.h"
#include "game/app/admin/ConsoleCommands.h"
#include "game/base/config/GameConfig.h"
#include "platform/device/Application.h"
#include "platform/scene/Graphics.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/ProtectedStorage.h"
#include "platform/storage/StoredSettings.h"
#include "platform/vendors/AdTracking.h"
#include "platform/vendors/ads/MaxSdk.h"

namespace Taleon {

using AppContext::Resolve;

namespace {

// PlayerCommands.cpp logs under the same name, so the name alone does not tell which of the two
// wrote an entry.
const auto LOG = LoggerFactory::GetLogger("AdminService");

// The token that `fireid` shows is kept in ProtectedStorage, so after this reset that command
// finds none until a token is stored again.
void ResetPrefs() {
    StoredSettings::DeleteAll();
    ProtectedStorage::DeleteAll();
}

void PrintVersion() {
    EngineLog::Info("version:" + Resolve<GameConfig>()->Version());
}

void SetCultureInfo() {
    // Reaches only QLocale objects that are default-constructed from now on; existing ones keep
    // their locale. Nothing is stored, so the setting ends with the process.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void FirebaseId() {
    // A missing key and an empty stored value are treated alike: both end below with a message,
    // and the clipboard keeps its content.
    const QString token = ProtectedStorage::Get(PushNotificationService::TOKEN_KEY).value_or(QString());
    if (token.isEmpty()) {
        EngineLog::Info("Token doesn't recieved");
        return;
    }
    Application::SetClipboard(token);
    EngineLog::Info("Firebase ID: " + token);
}

// Any number but 0 switches the dummy on, so `pagedummy 2` does the same as `pagedummy 1`.
void SetPageDummy(int value) {
    Resolve<DummyAdProvider>()->IsForcedInterstitialDummy = value != 0;
}

void SetRewardedDummy(int value) {
    Resolve<DummyAdProvider>()->IsForcedRewardedDummy = value != 0;
}

// Catches a failed request itself, so that it ends as a log entry and not as a failure of the
// returned task.
Task<> AskIosTracking() {
    try {
        const TrackingStatus status = co_await Resolve<AdTrackingService>()->RequestPermission();
        LOG->Warn("Method complited " + EnumName(status));
    } catch (const Exception& failure) {
        LOG->Error("Error while ask", failure);
    }
}

void GetAdmobTestId() {
    const QString id = AdMobUtils::GetTestDeviceId();
    EngineLog::Info("Скопировано в буфер " + id);
    Application::SetClipboard(id);
}

/// An effect's particles are pictures, whose material is built in: only their texture can be missing.
void AnalysEffect() {
    const Ref<SceneObject> container = SceneObject::Find("EffectContainer");
    if (!container || container->ChildCount() == 0) {
        return;
    }
    // Only the container's first child is examined; further effects beside it are ignored.
    const Ref<SceneObject> effect = container->GetChild(0);
    effect->SetLocalScale({1, 1});
    for (const Ref<Image>& particle : effect->GetComponentsInChildren<Image>()) {
        if (!particle->GetSprite()) {
            EngineLog::Info("Missed mainTexture for" + particle->Owner()->Name());
        }
    }
}

} // namespace

void AdminCommands::AddDeviceCommands(ConsoleCommands& commands) {
    commands.Add("rstp", "[rstp] reset all prefs", &ResetPrefs);
    commands.Add("v", "prints current app version", &PrintVersion);
    commands.Add("culinfo", "[culinfo] SetCultureInfo", &SetCultureInfo);
    // The unary plus turns the lambda into a plain function pointer, the form in which the other
    // handlers are passed. It works only while the lambda captures nothing.
    commands.Add(
        "logmem", "[logmem <active>] logs memory",
        +[](int active) { Resolve<AdminService>()->ActivateLogMemory(active); });
    commands.Add("fireid", "[fireid] firebase id token", &FirebaseId);
    commands.Add("pagedummy", "[pagedummy] <1/0> enables/disabled page dummy", &SetPageDummy);
    commands.Add("rewdummy", "[rewdummy] <1/0> enables/disabled reward dummy", &SetRewardedDummy);
    commands.Add("maxsdk", "Max-Sdk info", &MaxSdk::ShowMediationDebugger);
    commands.Add("iask", "[iask] Asks ios permithions", &AskIosTracking);
    commands.Add("admobid", "[admobid] get admob test id", &GetAdmobTestId);
    commands.Add("aneffect", "[aneffect] Analys effect", &AnalysEffect);
}

} // namespace Taleon

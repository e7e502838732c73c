/*
 * Starts Firebase and tells the waiting services when it is ready. On a phone the SDK's
 * dependencies are checked first, while elsewhere the service counts as ready at once. Both ways
 * meet in FirebaseInitialized, and until it has run TryLogEvent drops its events.
 */
#include "game/analytics/push/FirebaseService.h"

#include "core/logging/LoggerFactory.h"
#include "game/analytics/push/PushNotificationService.h"
#include "platform/device/Application.h"
#include "platform/vendors/analytics/FirebaseSdk.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("FirebaseService");

} // namespace

void FirebaseService::Describe(Injections<FirebaseService>& d) {
    d.Inject(&FirebaseService::_pushNotificationService);
}

void FirebaseService::Init() {
    if (Application::IsMobilePlatform()) {
        InitFirebaseForMobile().Forget();
    } else {
        FirebaseInitialized();
    }
}

Task<> FirebaseService::InitFirebaseForMobile() {
    LOG->Info("Init Firebase");
    // Init forgets this task, so nobody waits for its result and failures have to be logged here.
    // That includes a failure while push messaging starts, in which case readiness is not
    // reported.
    try {
        const FirebaseDependencyStatus status = co_await FirebaseSdk::CheckAndFixDependencies();
        LOG->Info("FIREBASE DEPENDENCY STATUS: " + EnumName(status));
        if (status == FirebaseDependencyStatus::AVAILABLE) {
            FirebaseInitialized();
        } else {
            LOG->Warn("Could not resolve all Firebase dependencies: " + EnumName(status) +
                      "Probably didn't has Google Play Services");
        }
    } catch (const Exception& failure) {
        LOG->Error("Could not init Firebase: " + failure.Message(), failure);
    }
}

void FirebaseService::FirebaseInitialized() {
    // Push messaging comes first, so listeners hear of readiness only after its Init has returned.
    _pushNotificationService->Init();
    LOG->Debug("FirebaseInitialized");
    ReportInited(NAME);
}

void FirebaseService::TryLogEvent(const QString& eventName, const QString& parameterName, float parameterValue) const {
    if (Inited()) {
        LOG->Info(QString("Firebase TryLogEvent - %1: %2 = %3")
                      .arg(eventName, parameterName, Numbers::ToText(parameterValue)));
        FirebaseSdk::LogEvent(eventName, parameterName, parameterValue);
    }
}

} // namespace Taleon

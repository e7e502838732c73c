/*
 * Takes the start from the API client to a logged-in player. The client has to be initialised and
 * the sign-in configured before PlayerAuthTask logs in. Failures of the client and of the login
 * are turned into GameBootstrapException, whose ErrorStatus tells the start-up what went wrong;
 * the tracking and country tasks let theirs pass unchanged.
 */
#include "game/app/bootstrap/tasks/LoginTasks.h"

#include "core/api/ApiException.h"
#include "core/api/IApiTokenResolver.h"
#include "core/logging/LoggerFactory.h"
#include "game/accounts/auth/AuthService.h"
#include "game/accounts/auth/LocalFakeAuthService.h"
#include "game/accounts/auth/UserSelectDialog.h"
#include "game/accounts/model/AuthExceptions.h"
#include "game/base/api/GameApiClient.h"
#include "game/base/bootstrap/GameBootstrapException.h"
#include "game/base/config/GameConfig.h"
#include "game/base/geoip/GeoIpService.h"
#include "game/common/DialogManagerHelper.h"
#include "platform/async/FrameClock.h"
#include "platform/base/Numbers.h"
#include "platform/device/Application.h"
#include "platform/vendors/AdTracking.h"

namespace Taleon {

namespace {

const auto TRACKING_LOG = LoggerFactory::GetLogger("IosAdTrackingTask");
const auto API_LOG = LoggerFactory::GetLogger("InitApiClientTask");
const auto AUTH_LOG = LoggerFactory::GetLogger("PlayerAuthTask");

// Stands in for the real login when the configuration sets FakeAuth: the account id comes from a
// dialog instead of a sign-in provider.
Task<> DoLocalFakeAuth() {
    const auto dialogs = AppContext::Resolve<DialogManager>();
    const QString accountId = co_await DialogManagerHelper::Ask<UserSelectDialog, QString>(dialogs);
    // The answer does not close the dialog, so it is hidden here if the manager still has it.
    if (const auto dialog = dialogs->GetDialog<UserSelectDialog>()) {
        dialogs->Hide(dialog->Owner());
    }
    co_await Delay(FrameClock::FIXED_STEP);
    co_await AppContext::Resolve<LocalFakeAuthService>()->DoLocalFakeAuth(accountId);
}

// The user id, result code and cause go only into the log; the returned exception carries just a
// status and a short text. A result code without a case of its own becomes LOGIN_FAILED.
GameBootstrapException BuildException(const AuthException& failure) {
    AUTH_LOG->Error(QString("Auth error: userId=%1, errorCode=%2, error=%3")
                        .arg(failure.UserId, EnumName(failure.ResultCode), LoggedException(failure).ToString()));
    switch (failure.ResultCode) {
    case AuthResultCode::AUTH_ERROR: return {ErrorStatus::AUTH_ERROR, "Auth error"};
    case AuthResultCode::ACCOUNT_NOT_FOUND: return {ErrorStatus::ACCOUNT_NOT_FOUND, "Account not found"};
    case AuthResultCode::ACCOUNT_ALREADY_REGISTERED:
        return {ErrorStatus::ACCOUNT_ALREADY_REGISTERED, "Account already registered"};
    case AuthResultCode::AUTHORIZATION_FAULT: return {ErrorStatus::AUTHORIZATION_FAULT, "Auth fault"};
    case AuthResultCode::REVOKE_ERROR: return {ErrorStatus::REVOKE_ERROR, "Revoke error"};
    default: return {ErrorStatus::LOGIN_FAILED, "Login failed"};
    }
}

GameBootstrapException BuildApiException(const ApiException& failure) {
    if (failure.ResponseCode() == ApiErrorCodes::VERSION_INVALID_OR_EXPIRED) {
        return {ErrorStatus::VERSION_EXPIRED, "Client version is expired"};
    }
    // std::current_exception() finds the cause only while a catch handler is running, so this has
    // to be called from inside one.
    return {ErrorStatus::AUTH_INTERNAL_ERROR, "Auth internal error", std::current_exception()};
}

} // namespace

Task<> IosAdTrackingTask::Run(Ref<BootstrapContext> /*context*/) {
    // The answer is only logged, so a player who refuses tracking still gets into the game.
    const TrackingStatus status = co_await AppContext::Resolve<AdTrackingService>()->RequestPermission();
    TRACKING_LOG->Info("Ios tracking status " + EnumName(status));
}

Task<> InitApiClientTask::Run(Ref<BootstrapContext> /*context*/) {
    API_LOG->Info("[InitApiClientTask] Starting API client initialization...");
    try {
        const auto api = AppContext::Resolve<GameApiClient>();
        co_await api->Init(AppContext::Resolve<IApiTokenResolver>(), true);
        // The handler copies OnRetry instead of using this task, because it stays registered after
        // the task has ended. It is added after Init, so it does not report retries made during
        // Init.
        api->AddOnRetry(api.Get(), [onRetry = _host.OnRetry](const Ref<ApiRequest>& request, bool retry) {
            // The request may be null, and the log then says "unknown".
            API_LOG->Warn(QString("[InitApiClientTask] API retry requested for: %1, retry=%2")
                              .arg(request ? "ApiRequest" : "unknown", Numbers::ToText(retry)));
            onRetry(retry);
        });
        API_LOG->Info("[InitApiClientTask] API client initialized successfully");
        co_await NextFrame();
    } catch (const Exception& failure) {
        API_LOG->Error("[InitApiClientTask] FAILED to initialize API client: " + failure.Message(), failure);
        throw GameBootstrapException(ErrorStatus::SERVER_NETWORK_ERROR, "API client initialization failed",
                                     std::current_exception());
    }
}

Task<> ConfigureAuthTask::Run(Ref<BootstrapContext> /*context*/) {
    // Has to run before PlayerAuthTask, whose Login uses the same AuthService.
    AppContext::Resolve<AuthService>()->Configure(AppContext::Resolve<GameConfig>()->AuthConfiguration());
    co_return;
}

Task<> PlayerAuthTask::Run(Ref<BootstrapContext> /*context*/) {
    try {
        if (AppContext::Resolve<GameConfig>()->FakeAuth()) {
            co_await DoLocalFakeAuth();
        } else {
            co_await AppContext::Resolve<AuthService>()->Login();
        }
    } catch (const GdprException&) {
        // Passed on unchanged, so that callers can tell a removed account from other failures. It
        // stands first because a broader handler below could otherwise wrap it as another error.
        throw;
    } catch (const ApiException& failure) {
        throw BuildApiException(failure);
    } catch (const AuthException& failure) {
        throw BuildException(failure);
    } catch (const std::exception&) {
        // Whatever standard exception is left counts as a network error, with the cause kept
        // inside. The fake login goes through the same handlers.
        throw GameBootstrapException(ErrorStatus::SERVER_NETWORK_ERROR, "Server network error",
                                     std::current_exception());
    }
}

Task<> DetectLocationCountryTask::Run(Ref<BootstrapContext> /*context*/) {
    // On other platforms the task ends at once and the country information is not updated.
    if (Application::IsMobilePlatform()) {
        co_await AppContext::Resolve<GeoIpService>()->UpdateGeoIpInfo();
    }
}

} // namespace Taleon

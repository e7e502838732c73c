/*
 * Logs players in through the Facebook SDK, keeps the last stored token in a repository, and
 * fetches profiles and friends as JSON. Login and analytics first pass through `Init`, which
 * starts the SDK and lets callers share a running start. `Request` logs in before it asks, so a
 * query may refresh the token or bring up a login. On iOS the login is the limited kind, and token
 * and profile come from what the SDK holds. `Configure` must run first, as it fills the permission
 * and field lists.
 */
#include "game/accounts/library/social/FacebookDriver.h"

#include "core/config/Configuration.h"
#include "core/device/PlatformUtils.h"
#include "core/logging/LoggerFactory.h"
#include "platform/async/FrameClock.h"

#include <QUuid>

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("FacebookDriver");

constexpr auto FRIENDS_PERMISSION = "user_friends";
constexpr auto DEFAULT_USER_FIELDS = "first_name,last_name,email,picture,birthday,link,gender";
constexpr auto DEFAULT_FRIENDS_FIELDS = "first_name,last_name";
constexpr auto LIMITED_LOGIN_NONCE = "taleon_nonce2718";

// Names may be parted by commas, spaces or both: `email, link` becomes `email,,link`, and skipping
// the empty part leaves two names. An empty setting gives an empty list.
QStringList SplitNames(QString names) {
    return names.replace(' ', ',').split(',', Qt::SkipEmptyParts);
}

QString BoolText(bool value) {
    return value ? "True" : "False";
}

// Logs `refused` for a Facebook failure, with its reason as a tag, and `otherwise` for any other
// type. Whether to go on or rethrow is left to the caller.
void WarnOfFailedRequest(const std::exception_ptr& failure, const QString& refused, const QString& otherwise) {
    if (const auto* facebook = ExceptionAs<FacebookException>(failure)) {
        LOG->Warn(LogRecord::Create(refused)
                      .Tag("connectErrorMessage", facebook->ErrorReason)
                      .Tag("connectErrorUnknown", "true")
                      .Exception(failure));
    } else {
        LOG->Warn(otherwise, failure);
    }
}

} // namespace

FbSocialToken FbSocialToken::Create(const FacebookSdk::AccessToken& accessToken) {
    return {accessToken.TokenString, accessToken.UserId, accessToken.ExpirationTime.toString(Qt::ISODate),
            accessToken.Permissions};
}

void FacebookDriver::Describe(Injections<FacebookDriver>& d) {
    d.Inject(&FacebookDriver::_tokenRepository);
}

void FacebookDriver::Configure(const Ref<Configuration>& config) {
    _logId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    _permissions = SplitNames(config->GetString("fb.driver.permissions"));
    _selfUserFields = SplitNames(config->GetString("fb.driver.userFields", DEFAULT_USER_FIELDS));
    _friendsFields = SplitNames(config->GetString("fb.driver.friendsFields", DEFAULT_FRIENDS_FIELDS));
}

Promise<FbSocialToken> FacebookDriver::Login() {
    Trace("start login");
    co_await Init();
    Trace("init complete");
    if (!_sdk->IsLoggedIn()) {
        Trace("login can't logedIn ");
        co_return co_await LoginImmediate();
    }
    Trace("start already loggedin, refresh token");
    const FacebookSdk::Result refreshed = co_await _sdk->RefreshCurrentAccessToken();
    // After a refresh the player may be logged out or the token missing, so both are checked. If
    // either fails, login goes on as for a player who was not logged in.
    if (_sdk->IsLoggedIn() && refreshed.Token) {
        Trace("token refreshed successefully");
        co_return Store(FbSocialToken::Create(*refreshed.Token));
    }
    Trace(_sdk->IsLoggedIn() ? "login with empty access token on refresh token"
                             : "login can't logedIn on refresh token");
    co_return co_await LoginImmediate();
}

Promise<> FacebookDriver::Logout() {
    Trace("start logout");
    if (!LoggedIn()) {
        co_return;
    }
    _sdk->LogOut();
    _tokenRepository->Delete();
    Trace("logout finished");
    // Waits one frame at least, then until the SDK reports the logout, so whoever awaits this
    // finds `LoggedIn()` false.
    do {
        co_await NextFrame();
    } while (LoggedIn());
}

Promise<std::optional<SocialFriends>> FacebookDriver::GetAppFriends() {
    Trace("start get app friends");
    // Being logged in is checked before `Request`, which would otherwise start a login just to
    // list friends. A missing permission or a failed request ends in `nullopt`.
    if (LoggedIn() && _permissions.contains(FRIENDS_PERMISSION)) {
        try {
            co_return SocialFriends::FromFacebook(co_await Request("/me/friends", _friendsFields));
        } catch (...) {
            WarnOfFailedRequest(std::current_exception(), WithLogId("Attempt to get facebook friends failed"),
                                WithLogId("Attempt to get facebook friends failed with nonfacebook exception"));
        }
    }
    co_return std::nullopt;
}

Promise<SocialUser> FacebookDriver::GetUserInfo() {
    if (PlatformUtils::IsIOS()) {
        co_return GetIosUserInfo();
    }
    try {
        co_return SocialUser::FromFacebook(co_await Request("/me", _selfUserFields));
    } catch (...) {
        WarnOfFailedRequest(std::current_exception(), "Attempt to get facebook user info failed",
                            "Attempt to get facebook info failed with nonfacebook exception");
        throw;
    }
}

Promise<SocialGroups> FacebookDriver::GetAppGroups() {
    LOG->Warn(WithLogId("not realised"));
    throw NotSupportedException("Facebook does not list a player's groups");
}

Task<> FacebookDriver::LogPurchase(float amount, QString currency, FacebookSdk::Parameters parameters) {
    Trace("start log purchase");
    co_await Init();
    _sdk->LogPurchase(amount, currency, parameters);
}

Task<> FacebookDriver::SendEvent(QString eventId, std::optional<float> valueToSum,
                                 FacebookSdk::Parameters additionalParams) {
    Trace("start send event");
    co_await Init();
    _sdk->LogAppEvent(eventId, valueToSum, additionalParams);
}

// Not a coroutine: it hands out the shared task itself. While a start is under way `_starting` is
// not completed, so a second caller awaits that same start and the SDK's `Init` is not called
// twice.
Task<> FacebookDriver::Init() {
    LOG->Debug(QString("start init %1 logid=%2").arg(BoolText(_sdk->IsInitialized()), _logId));
    if (!_sdk->IsInitialized() && _starting.IsCompleted()) {
        _starting = StartSdk();
    }
    return _starting;
}

Task<> FacebookDriver::StartSdk() {
    co_await _sdk->Init();
    Trace("init result " + BoolText(_sdk->IsInitialized()));
    // The SDK's `Init` can return without having initialized. Throwing here keeps logins and
    // events from reaching an SDK that is not running.
    if (!_sdk->IsInitialized()) {
        throw FacebookException("Failed to Initialize the Facebook SDK", "Facebook not initialized");
    }
    _sdk->ActivateApp();
}

Task<FbSocialToken> FacebookDriver::LoginImmediate() {
    Trace("start loginImmediate");
    if (!PlatformUtils::IsIOS()) {
        Trace("start standard login");
        co_return HandleLoginResult(co_await _sdk->LogInWithReadPermissions(_permissions));
    }
    // A session that the SDK still holds is reused, without showing the login again.
    if (const std::optional<FbSocialToken> token = GetIosFbSocialToken()) {
        Trace("iOS token already exists");
        co_return *token;
    }
    Trace("start iOS limited tracking login");
    co_return HandleLoginResult(co_await _sdk->LogInWithLimitedTracking(_permissions, LIMITED_LOGIN_NONCE));
}

// The SDK's own state decides: if it reports no login, the attempt is refused and the cancelled
// flag travels on to the adapter. On iOS the token comes from the SDK's current session, elsewhere
// from `result`. A login that yields neither throws and stores nothing.
FbSocialToken FacebookDriver::HandleLoginResult(const FacebookSdk::Result& result) {
    const QString details = QString("error=%1 rawResult=%2").arg(result.Error, result.RawResult);
    if (!_sdk->IsLoggedIn()) {
        throw FacebookException("failed to login " + details, result.Error, result.Cancelled);
    }
    if (const std::optional<FbSocialToken> token = GetIosFbSocialToken()) {
        Trace("iOS login success with profile token");
        return Store(*token);
    }
    if (!PlatformUtils::IsIOS() && result.Token) {
        Trace("Standard login success");
        return Store(FbSocialToken::Create(*result.Token));
    }
    throw NullReferenceException(
        QString("Facebook loggedIn, but %1 is Null. %2 cancelled=%3")
            .arg(PlatformUtils::IsIOS() ? "ios token" : "accessToken", details, BoolText(result.Cancelled)));
}

// Needs iOS, a login, a profile and a non-empty authentication token, all at once. Expiration and
// permissions keep the defaults of `FbSocialToken`.
std::optional<FbSocialToken> FacebookDriver::GetIosFbSocialToken() const {
    const std::optional<FacebookSdk::Profile> profile = _sdk->CurrentProfile();
    if (!PlatformUtils::IsIOS() || !_sdk->IsLoggedIn() || !profile || _sdk->CurrentAuthenticationToken().isEmpty()) {
        return std::nullopt;
    }
    return FbSocialToken{.Token = _sdk->CurrentAuthenticationToken(), .UserId = profile->UserId};
}

SocialUser FacebookDriver::GetIosUserInfo() const {
    const std::optional<FacebookSdk::Profile> profile = _sdk->CurrentProfile();
    if (!profile) {
        LOG->Warn("Fail to get user profile");
        throw NullReferenceException("No user profile");
    }
    LOG->Debug("Resolve ios user profile");
    // Null becomes empty text, so city and country are always set here, while the phones stay
    // absent.
    const auto orEmpty = [](const QString& text) { return text.isNull() ? QString("") : text; };
    // The C locale keeps the birthday independent of the device's language: 5 March 1990 at
    // midnight becomes `3/5/1990 12:00:00 AM`.
    return {.Id = profile->UserId,
            .FirstName = profile->FirstName,
            .LastName = profile->LastName,
            .Email = profile->Email,
            .Picture = profile->ImageUrl,
            .Link = profile->LinkUrl,
            .GenderString = profile->Gender,
            .BirthdayString = orEmpty(QLocale::c().toString(profile->Birthday, "M/d/yyyy h:mm:ss AP")),
            .City = orEmpty(profile->HometownName),
            .Country = orEmpty(profile->LocationId)};
}

FbSocialToken FacebookDriver::Store(const FbSocialToken& token) {
    _tokenRepository->Set(New<FbSocialToken>(token));
    return token;
}

Task<JsonValue> FacebookDriver::Request(QString path, QStringList fields) {
    Trace("start reques");
    co_await Login();
    // The locale always opens the query, which is why `ConvertFields` can begin with an ampersand:
    // `/me/friends?locale=en_US&fields=first_name,last_name`.
    const QString url = path + "?locale=en_US" + (fields.isEmpty() ? QString() : ConvertFields(fields));
    const std::optional<FacebookSdk::Result> answer = co_await _sdk->Api(url);
    if (!answer) {
        throw FacebookException("response is null url=" + url, "null responce");
    }
    if (!answer->Error.isEmpty()) {
        throw FacebookException("response error " + answer->Error + " url=" + url, answer->Error);
    }
    co_return JsonRules::FromText<JsonValue>(answer->RawResult);
}

void FacebookDriver::Trace(const QString& step) const {
    LOG->Debug(WithLogId(step));
}

} // namespace Taleon

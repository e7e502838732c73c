/*
 * Obtains a VK token and user id through the Android SDK, a browser inside the app or a deep link
 * on iOS, and can also open the login in the system's browser. The Android way awaits the SDK's
 * answer. The in-app and iOS ways return a promise at once and settle it later from a callback.
 * `VkAdapterFactory` chooses between the Android and in-app ways and passes on the config, which
 * `Auth` needs.
 */
#include "game/accounts/library/vk/VkAdapters.h"

#include "core/config/Configuration.h"
#include "core/device/PlatformUtils.h"
#include "core/logging/LoggerFactory.h"
#include "core/services/DeepLinkService.h"
#include "core/services/InAppWebBrowserService.h"
#include "platform/device/Application.h"

namespace Taleon {

namespace {

constexpr auto VK_APP_ANDROID_PACKAGE_NAME = "com.vkontakte.android";
constexpr auto LOGIN_FAILED = "failed to login";

QString RefusalText(const VkSdk::LoginResponse& response) {
    QString text = QString("%1 errorCode: %2").arg(LOGIN_FAILED).arg(response.ErrorCode);
    if (!response.ErrorMessage.isEmpty()) {
        text += " message: " + response.ErrorMessage;
    }
    if (!response.ErrorReason.isEmpty()) {
        text += " reason: " + response.ErrorReason;
    }
    return text;
}

/// A token may hold the separator; a user id does not.
std::optional<VkAuthInfo> ParsePageMessage(const QString& message) {
    // Splitting at the last underscore keeps those within the token: `ab_cd_42` gives token
    // `ab_cd` and user `42`. A message with no underscore (-1), or with one only at the start (0),
    // is no login.
    const qsizetype separator = message.lastIndexOf('_');
    return separator > 0 ? std::optional(VkAuthInfo{message.left(separator), message.mid(separator + 1)})
                         : std::nullopt;
}

void Settle(const Promise<VkAuthInfo>& login, const std::optional<VkAuthInfo>& info) {
    if (info) {
        login.Resolve(*info);
    } else {
        login.Reject(VkException(LOGIN_FAILED));
    }
}

} // namespace

VkConfig VkConfig::Read(const Configuration& section) {
    return {section.GetString("vkApiId"), section.GetString("vkRedirectUrl"), section.GetString("vkApiVersion"),
            section.GetString("authUrl", "https://oauth.vk.example/authorize"),
            section.GetString("appUrl", "vkauthorize://authorize")};
}

QString VkConfig::AuthorizationLink(const QString& address, const QStringList& permissions) const {
    // One `arg` call fills all four places in a single pass, so a percent sign followed by a digit
    // in the redirect address is not taken for another place.
    return address + QString("?client_id=%1&display=page&redirect_uri=%2&scope=%3&response_type=code&v=%4")
                         .arg(VkAppId, VkRedirectUrl, permissions.join(','), VkApiVersion);
}

Promise<VkAuthInfo> VkAndroidAdapter::Auth(QStringList permissions) {
    if (!_sdk->IsInitialized()) {
        co_await _sdk->Init(_vkConfig.VkAppId.toInt(), _vkConfig.VkApiVersion);
    }
    std::vector<VkSdk::Scope> scopes;
    for (const QString& permission : permissions) {
        scopes.push_back(EnumUtils::Require<VkSdk::Scope>(permission));
    }
    const std::optional<VkSdk::LoginResponse> response = co_await _sdk->Login(scopes);
    // Checked before the empty token, so that a refusal keeps the SDK's code, message and reason
    // in its text. An error code above zero or a user id of 0 counts as a refusal; no response or
    // no token gives only the general text.
    if (response && (response->ErrorCode > 0 || response->UserId == 0)) {
        throw VkException(RefusalText(*response));
    }
    if (!response || response->AccessToken.isEmpty()) {
        throw VkException(LOGIN_FAILED);
    }
    co_return {response->AccessToken, QString::number(response->UserId)};
}

void VkAndroidAdapter::Logout() {
    if (_sdk->IsInitialized() && _sdk->IsLoggedIn()) {
        _sdk->Logout();
    }
}

void VkInAppBrowserAdapter::Describe(Injections<VkInAppBrowserAdapter>& d) {
    d.Inject(&VkInAppBrowserAdapter::_inAppWebBrowser);
}

Promise<VkAuthInfo> VkInAppBrowserAdapter::Auth(QStringList permissions) {
    // Both callbacks hold a copy of this promise, and settling a copy settles the login that the
    // caller awaits.
    const Promise<VkAuthInfo> login;
    _inAppWebBrowser->OpenUrl(
        _vkConfig.AuthorizationLink(_vkConfig.AuthUrl, permissions),
        [login](const QString& message) { Settle(login, ParsePageMessage(message)); },
        [login] { Settle(login, std::nullopt); });
    return login;
}

void VkInAppBrowserAdapter::Logout() {
    _inAppWebBrowser->ClearCache();
}

void VkIosAdapter::Describe(Injections<VkIosAdapter>& d) {
    d.Inject(&VkIosAdapter::_deepLinkService);
}

// Values are taken by position: in `#access_token=abc&expires_in=0&user_id=42` the first pair
// gives token `abc` and the third gives user `42`. A link without `access_token=` or without three
// pairs gives nothing.
std::optional<VkAuthInfo> VkIosAdapter::ParseVkAppAuthInfo(const QString& link) {
    static const QRegularExpression TOKEN_EXPIRY_USER(".*#(.+=.+)&(.+=.+)&(.+=.+)");
    const QRegularExpressionMatch match = TOKEN_EXPIRY_USER.match(link);
    if (!link.contains("access_token=") || !match.hasMatch()) {
        return std::nullopt;
    }
    return VkAuthInfo{match.captured(1).section('=', 1, 1), match.captured(3).section('=', 1, 1)};
}

Promise<VkAuthInfo> VkIosAdapter::Auth(QStringList permissions) {
    // `_attempt` stays set after the first login, so the listener is added only once, however
    // often `Auth` runs.
    if (!_attempt) {
        _deepLinkService->AddListener("vk" + _vkConfig.VkAppId, this, &VkIosAdapter::OnLink);
    }
    // The promise has to be in place before the app opens, since `OnLink` reads `_attempt` and
    // would throw if it were empty.
    const Promise<VkAuthInfo> login = _attempt.emplace();
    Application::OpenUrl(_vkConfig.AuthorizationLink(_vkConfig.AppUrl, permissions));
    return login;
}

void VkIosAdapter::OnLink(const QString& link) {
    Settle(_attempt.value(), ParseVkAppAuthInfo(link));
}

Promise<VkAuthInfo> VkStandaloneAdapter::Auth(QStringList permissions) {
    Application::OpenUrl(_vkConfig.AuthorizationLink(_vkConfig.AuthUrl, permissions));
    LoggerFactory::GetLogger("VkStandaloneAdapter")->Info("The VK login goes on in the system's browser");
    return {};
}

void VkAdapterFactory::Describe(Injections<VkAdapterFactory>& d) {
    d.Inject(&VkAdapterFactory::_vkAndroidAdapter, &VkAdapterFactory::_vkInAppBrowserAdapter);
}

// The choice is made anew on each call, so installing or removing the VK app changes the next
// login. Only the chosen adapter is configured.
Ref<IVkAdapter> VkAdapterFactory::GetAdapter() const {
    const Ref<IVkAdapter> adapter = AppUtils::IsAppInstalled(VK_APP_ANDROID_PACKAGE_NAME)
                                        ? Ref<IVkAdapter>(_vkAndroidAdapter.Require())
                                        : Ref<IVkAdapter>(_vkInAppBrowserAdapter.Require());
    adapter->Configure(_vkConfig);
    return adapter;
}

} // namespace Taleon

#include "game/accounts/library/vk/VkDriver.h"

#include "core/config/Configuration.h"
#include "core/logging/LoggerFactory.h"
#include "game/accounts/library/vk/VkAdapters.h"
#include "platform/net/Http.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("VkDriver");

constexpr auto VK_API_URL = "https://api.vk.example/method/";
constexpr auto VK_API_VERSION = "v=5.52";
constexpr auto DEFAULT_SCOPE_PERMISSION = "offline,friends,groups";
const QStringList DEFAULT_USER_FIELDS{"first_name", "last_name", "bdate", "country",
                                      "city",       "contacts",  "sex",   "photo_big"};
const QStringList DEFAULT_FRIEND_FIELDS{"nickname", "sex", "bdate", "city", "country"};

[[noreturn]] void FailRequest(QString message, const QString& token) {
    // The transport's error text can quote the address too.
    message.remove(token);
    LoggerFactory::GetLogger("VkApiClient")->Error(message);
    throw VkException(message);
}

} // namespace

Task<JsonValue> VkApiClient::Request(QString url, QString token) {
    const QString fullUrl = url + "&access_token=" + token + '&' + VK_API_VERSION;
    const HttpResponse response = co_await Http::Send({.Url = fullUrl});
    if (!response.IsSuccess()) {
        const QString status = response.Result == HttpResult::PROTOCOL_ERROR
                                   ? " errorCode: " + QString::number(response.Status)
                                   : QString();
        FailRequest("request url = " + fullUrl + " complete with error " + response.Error + status, token);
    }
    const auto answer = JsonRules::FromText<JsonValue>(response.Text());
    if (answer.contains("error")) {
        FailRequest("error vk api: " + QString::fromStdString(answer["error"].value("error_msg", "")), token);
    }
    co_return answer;
}

void VkDriver::Describe(Injections<VkDriver>& d) {
    d.Inject(&VkDriver::_tokenRepository, &VkDriver::_vkAdapterFactory);
}

void VkDriver::Configure(const Ref<Configuration>& config) {
    const Ref<Configuration> section = config->GetConfiguration("vk.driver");
    _vkAdapterFactory->Configure(*section);
    _adapter = _vkAdapterFactory->GetAdapter();
    _apiUrl = section->GetString("apiUrl", VK_API_URL);
    _permissions = section->GetString("permissions", DEFAULT_SCOPE_PERMISSION).split(',');
}

Promise<VkSocialToken> VkDriver::Login() {
    if (!_tokenRepository->Exists()) {
        try {
            const VkAuthInfo info = co_await _adapter->Auth(_permissions);
            _tokenRepository->Set(New<VkSocialToken>(VkSocialToken{info.Token, info.UserId, 0, _permissions}));
        } catch (const Exception& failure) {
            LOG->Error("vk auth error: " + failure.Message());
            throw;
        }
    }
    _loggedIn = true;
    co_return *_tokenRepository->Require();
}

Promise<> VkDriver::Logout() {
    if (std::exchange(_loggedIn, false)) {
        _adapter->Logout();
        _tokenRepository->Delete();
    }
    return Promise<>::Resolved();
}

template <class T>
Task<T> VkDriver::Request(QString url, QString subject) {
    try {
        const VkSocialToken token = co_await Login();
        co_return T::FromVk(co_await VkApiClient::Request(url, token.Token));
    } catch (...) {
        LOG->Warn("Attempt to get vkontakte " + subject + " failed", std::current_exception());
        throw;
    }
}

Promise<std::optional<SocialFriends>> VkDriver::GetAppFriends() {
    const QString url = MethodUrl("/friends.get?user_id=") + ConvertFields(DEFAULT_FRIEND_FIELDS);
    try {
        co_return co_await Request<SocialFriends>(url, "friends");
    } catch (const Exception&) {
        co_return std::nullopt;
    }
}

Promise<SocialUser> VkDriver::GetUserInfo() {
    return Request<SocialUser>(MethodUrl("/users.get?user_ids=") + ConvertFields(DEFAULT_USER_FIELDS), "user info");
}

Promise<SocialGroups> VkDriver::GetAppGroups() {
    return Request<SocialGroups>(MethodUrl("/groups.get?user_id="), "app groups");
}

QString VkDriver::MethodUrl(const QString& method) const {
    return _apiUrl + method + _tokenRepository->Require()->UserId;
}

} // namespace Taleon

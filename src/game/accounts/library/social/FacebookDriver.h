#pragma once

#include "core/ioc/Injection.h"
#include "core/repository/LocalPrefsRepository.h"
#include "game/accounts/library/social/ISocialDriver.h"
#include "platform/vendors/signin/FacebookSdk.h"

namespace Taleon {

struct FbSocialToken {
    /// On iOS, the authentication token of the limited login.
    QString Token;
    QString UserId;
    /// ISO 8601.
    QString ExpirationTime = "0001-01-01T00:00:00";
    QStringList Permissions;

    static constexpr auto FIELDS = Fields(FIELD(Token), FIELD(UserId), FIELD(ExpirationTime), FIELD(Permissions));

    static FbSocialToken Create(const FacebookSdk::AccessToken& accessToken);
};

/// The token of the last Facebook login.
class FbSocialTokenRepository : public LocalPrefsSingleRepository<FbSocialToken> {
public:
    FbSocialTokenRepository() : LocalPrefsSingleRepository("facebookToken", PrefsStore::PROTECTED) {}
};

/// A login or request that Facebook refused; `Cancelled` when the player broke the login off.
class FacebookException : public Exception {
public:
    FacebookException(QString message, QString errorReason, bool cancelled = false)
        : Exception(std::move(message)), ErrorReason(std::move(errorReason)), Cancelled(cancelled) {}

    QString ErrorReason;
    bool Cancelled;
};

/// The one link to the Facebook SDK, which it starts on first use. Whether the player is logged in is the SDK's to say.
class FacebookDriver : public Object, public ISocialDriver {
public:
    static void Describe(Injections<FacebookDriver>& d);

    void Configure(const Ref<Configuration>& config) override;
    /// Refreshes the token of a player who is logged in, and asks any other.
    Promise<FbSocialToken> Login();
    Promise<> Logout() override;
    bool LoggedIn() const override { return _sdk->IsInitialized() && _sdk->IsLoggedIn(); }

    Promise<std::optional<SocialFriends>> GetAppFriends() override;
    Promise<SocialUser> GetUserInfo() override;
    /// Throws `NotSupportedException`.
    Promise<SocialGroups> GetAppGroups() override;

    Task<> LogPurchase(float amount, QString currency, FacebookSdk::Parameters parameters);
    Task<> SendEvent(QString eventId, std::optional<float> valueToSum, FacebookSdk::Parameters additionalParams);

private:
    Task<> Init();
    Task<> StartSdk();
    Task<FbSocialToken> LoginImmediate();
    FbSocialToken HandleLoginResult(const FacebookSdk::Result& result);
    std::optional<FbSocialToken> GetIosFbSocialToken() const;
    SocialUser GetIosUserInfo() const;
    FbSocialToken Store(const FbSocialToken& token);
    Task<JsonValue> Request(QString path, QStringList fields);
    QString WithLogId(const QString& text) const { return text + " logId=" + _logId; }
    void Trace(const QString& step) const;

    Ref<FbSocialTokenRepository> _tokenRepository;
    Ref<FacebookSdk> _sdk = New<FacebookSdk>();
    Task<> _starting;
    QStringList _permissions;
    QStringList _selfUserFields;
    QStringList _friendsFields;
    QString _logId;
};

} // namespace Taleon

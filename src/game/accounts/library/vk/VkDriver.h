#pragma once

#include "core/ioc/Injection.h"
#include "core/repository/LocalPrefsRepository.h"
#include "game/accounts/library/social/ISocialDriver.h"

namespace Taleon {

class IVkAdapter;
class VkAdapterFactory;

struct VkSocialToken {
    QString Token;
    QString UserId;
    /// Always 0: the token is used until the logout.
    qint64 ExpirationTime = 0;
    QStringList Permissions;

    static constexpr auto FIELDS = Fields(FIELD(Token), FIELD(UserId), FIELD(ExpirationTime), FIELD(Permissions));
};

/// The token of the last VK login.
class VkTokenRepository : public LocalPrefsSingleRepository<VkSocialToken> {
public:
    VkTokenRepository() : LocalPrefsSingleRepository("vkToken", PrefsStore::PROTECTED) {}
};

namespace VkApiClient {

/// The parsed answer. A failure is a `VkException`, whose message never holds the token.
Task<JsonValue> Request(QString url, QString token);

} // namespace VkApiClient

/// The link to the VK social network. No account type signs in through it yet.
class VkDriver : public Object, public ISocialDriver {
public:
    static void Describe(Injections<VkDriver>& d);

    /// Throws without a "vk.driver" section.
    void Configure(const Ref<Configuration>& config) override;
    /// A stored token spares the player the login.
    Promise<VkSocialToken> Login();
    Promise<> Logout() override;
    bool LoggedIn() const override { return _loggedIn; }

    /// These three need a stored token.
    Promise<std::optional<SocialFriends>> GetAppFriends() override;
    Promise<SocialUser> GetUserInfo() override;
    Promise<SocialGroups> GetAppGroups() override;

private:
    /// `method` ends with the parameter that takes the player's id.
    QString MethodUrl(const QString& method) const;
    /// `subject` names the request in the warning about its failure.
    template <class T>
    Task<T> Request(QString url, QString subject);

    Ref<VkTokenRepository> _tokenRepository;
    Ref<VkAdapterFactory> _vkAdapterFactory;
    Ref<IVkAdapter> _adapter;
    QString _apiUrl;
    QStringList _permissions;
    bool _loggedIn = false;
};

} // namespace Taleon

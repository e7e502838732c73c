#pragma once

#include "game/accounts/library/social/SocialModels.h"
#include "platform/async/Promise.h"

namespace Taleon {

class Configuration;

/// The link to one social network.
class ISocialDriver {
public:
    virtual ~ISocialDriver() = default;

    /// With the "auth" section.
    virtual void Configure(const Ref<Configuration>& config) = 0;
    virtual Promise<> Logout() = 0;
    /// Nothing when they cannot be had.
    virtual Promise<std::optional<SocialFriends>> GetAppFriends() = 0;
    virtual Promise<SocialUser> GetUserInfo() = 0;
    virtual Promise<SocialGroups> GetAppGroups() = 0;
    virtual bool LoggedIn() const = 0;

protected:
    static QString ConvertFields(const QStringList& fields) { return "&fields=" + fields.join(','); }
};

} // namespace Taleon

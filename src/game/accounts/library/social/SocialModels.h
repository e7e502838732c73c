#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/json/Json.h"

namespace Taleon {

/// A profile at any social network. What the network does not tell is a null text.
struct SocialUser {
    QString Id;
    QString FirstName;
    QString LastName;
    QString Email;
    QString Picture;
    QString Link;
    QString GenderString;
    QString BirthdayString;
    /// Absent where the network gives none (a Facebook profile has neither place nor phones): left out of a form.
    std::optional<QString> City;
    std::optional<QString> Country;
    std::optional<QString> HomePhone;
    std::optional<QString> MobilePhone;

    /// Both throw `KeyNotFoundException` for an answer without an id.
    static SocialUser FromFacebook(const JsonValue& response);
    static SocialUser FromVk(const JsonValue& response);

    /// As the game server takes it: all twelve names, an absent value kept absent.
    OrderedMap<QString, std::optional<QString>> ToMap() const;
    QString ToString() const;
};

struct SocialFriends {
    std::vector<SocialUser> Friends;

    static SocialFriends FromFacebook(const JsonValue& response);
    static SocialFriends FromVk(const JsonValue& response);

    QString ToString() const;
};

struct SocialGroups {
    QStringList Groups;

    static SocialGroups FromVk(const JsonValue& response);

    QString ToString() const { return "SocialGroups[" + Groups.join("") + "]"; }
};

namespace GenderConverter {

/// "male", "female" or "unknown".
QString FromSocial(const QString& text);

} // namespace GenderConverter

} // namespace Taleon

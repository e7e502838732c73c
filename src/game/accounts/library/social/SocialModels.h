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
    QString City;
    QString Country;
    QString HomePhone;
    QString MobilePhone;

    /// Both throw `KeyNotFoundException` for an answer without an id.
    static SocialUser FromFacebook(const JsonValue& response);
    static SocialUser FromVk(const JsonValue& response);

    /// As the game server takes it.
    OrderedMap<QString, QString> ToMap() const;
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

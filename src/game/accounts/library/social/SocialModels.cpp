/*
 * Converts the JSON answers of Facebook and VK into one common form of profile, friends and
 * groups. The readers look values up by path through `At` and turn them into text with `TextOf`,
 * so a missing value does not stop the reading. The id is the exception: `RequireId` throws
 * without it.
 */
#include "game/accounts/library/social/SocialModels.h"

namespace Taleon {

namespace {

constexpr auto VK_PROFILE_PREFIX = "https://vk.example/id";

/// Null when the path leads nowhere.
const JsonValue& At(const JsonValue& root, const char* path) {
    // Static, because a reference to it is returned and must outlive the call.
    static const JsonValue NOTHING;
    const JsonValue::json_pointer pointer(path);
    return root.contains(pointer) ? root.at(pointer) : NOTHING;
}

// Strings come out without quotes and other values as their JSON: the number 42 gives `42`, so
// numeric and textual ids end up alike. Null gives empty text.
QString TextOf(const JsonValue& value) {
    if (value.is_null()) {
        return "";
    }
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : JsonRules::Dump(value);
}

QString RequireId(const JsonValue& user) {
    if (At(user, "/id").is_null()) {
        throw KeyNotFoundException("The profile has no id");
    }
    return TextOf(At(user, "/id"));
}

// A missing list arrives as null, which iterates as empty, so the result has no friends. A single
// user without an id makes the whole reading throw.
SocialFriends ReadFriends(const JsonValue& users, SocialUser (*read)(const JsonValue&)) {
    SocialFriends friends;
    for (const JsonValue& user : users) {
        friends.Friends.push_back(read(user));
    }
    return friends;
}

} // namespace

SocialUser SocialUser::FromFacebook(const JsonValue& response) {
    const auto text = [&](const char* path) { return TextOf(At(response, path)); };
    return {.Id = RequireId(response),
            .FirstName = text("/first_name"),
            .LastName = text("/last_name"),
            .Email = text("/email"),
            .Picture = text("/picture/data/url"),
            .Link = text("/link"),
            .GenderString = GenderConverter::FromSocial(text("/gender")),
            .BirthdayString = text("/birthday")};
}

SocialUser SocialUser::FromVk(const JsonValue& response) {
    // Takes both a full answer, whose user is the first entry under `response`, and a bare user,
    // as `ReadFriends` passes it. An empty list of users gives null here, and `RequireId` then
    // throws.
    const JsonValue& user = response.contains("response") ? At(response, "/response/0") : response;
    const auto text = [&](const char* path) { return TextOf(At(user, path)); };
    return {.Id = RequireId(user),
            .FirstName = text("/first_name"),
            .LastName = text("/last_name"),
            .Email = "",
            .Picture = text("/photo_big"),
            .Link = VK_PROFILE_PREFIX + RequireId(user),
            .GenderString = GenderConverter::FromSocial(text("/sex")),
            .BirthdayString = text("/bdate"),
            .City = text("/city/title"),
            .Country = text("/country/title"),
            .HomePhone = text("/home_phone"),
            .MobilePhone = text("/mobile_phone")};
}

OrderedMap<QString, std::optional<QString>> SocialUser::ToMap() const {
    return {{"socialId", Id},
            {"firstName", FirstName},
            {"lastName", LastName},
            {"gender", GenderString},
            {"birthday", BirthdayString},
            {"city", City},
            {"country", Country},
            {"email", Email},
            {"picture", Picture},
            {"link", Link},
            {"homePhone", HomePhone},
            {"mobilePhone", MobilePhone}};
}

QString SocialUser::ToString() const {
    return JsonRules::Dump(JsonRules::ToValue(ToMap()));
}

SocialFriends SocialFriends::FromFacebook(const JsonValue& response) {
    return ReadFriends(At(response, "/data"), &SocialUser::FromFacebook);
}

SocialFriends SocialFriends::FromVk(const JsonValue& response) {
    return ReadFriends(At(response, "/response/items"), &SocialUser::FromVk);
}

QString SocialFriends::ToString() const {
    QString friends;
    for (const SocialUser& user : Friends) {
        friends += user.ToString();
    }
    return "SocialFriends[" + friends + "]";
}

SocialGroups SocialGroups::FromVk(const JsonValue& response) {
    SocialGroups groups;
    for (const JsonValue& id : At(response, "/response/items")) {
        groups.Groups.append(TextOf(id));
    }
    return groups;
}

// Takes words and numeric codes: a `sex` of 2 reaches this as `2` and gives `male`. Empty text or
// any other value gives `unknown`.
QString GenderConverter::FromSocial(const QString& text) {
    if (text == "male" || text == "2") {
        return "male";
    }
    return text == "female" || text == "1" ? "female" : "unknown";
}

} // namespace Taleon

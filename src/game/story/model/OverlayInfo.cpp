/*
 * Builds the records that describe a story overlay and keeps a device copy of them. A record made
 * from plain values writes its own fields to the settings at once, while one made from an
 * `Overlay` reads the state's JSON object and turns to the settings when there is none. Both
 * directions walk the same field list, so the keys written are the keys read. The base record
 * takes no part in the settings.
 */
#include "game/story/model/OverlayInfo.h"

#include "platform/storage/StoredSettings.h"

namespace Taleon {
namespace {

template <class Info, class Visitor>
void ForEachSetting(Info& info, Visitor visit) {
    // The key names the record and then the field: those of `TwitchInfo` start with
    // `overlay_twitchInfo_`, so its `Title` does not collide with the one in `YoutubeInfo`.
    const QString prefix = QString("overlay_") + Info::OVERLAY_KEY + '_';
    // `OWN_FIELDS` leaves out the inherited `Head`, which is therefore not kept in the settings.
    std::apply([&](const auto&... field) { (visit(prefix + field.Name, field.Of(info)), ...); }, Info::OWN_FIELDS);
}

template <class Info>
void SaveInPrefs(Info& info) {
    ForEachSetting(info, []<class T>(const QString& key, const T& value) {
        if constexpr (std::same_as<T, QString>) {
            StoredSettings::SetString(key, value);
        } else {
            StoredSettings::SetInt(key, value);
        }
    });
}

template <class Info>
void InitFromPrefs(Info& info) {
    ForEachSetting(info, []<class T>(const QString& key, T& value) {
        if constexpr (std::same_as<T, QString>) {
            value = StoredSettings::GetString(key, "");
        } else if constexpr (std::same_as<T, bool>) {
            // A flag is written as the number 1 or 0, and a stored number other than 1 reads as
            // false.
            value = StoredSettings::GetInt(key) == 1;
        } else {
            value = StoredSettings::GetInt(key);
        }
    });
}

template <class Info>
void Restore(Info& info, const Overlay& overlay) {
    if (const JsonValue saved = overlay.GetValue(Info::OVERLAY_KEY); saved.is_object()) {
        JsonRules::ReadInto(saved, info);
    } else {
        // The settings hold one record of a type, so this gives the values of the last one made
        // from plain values.
        InitFromPrefs(info);
    }
}

} // namespace

OverlayInfo::OverlayInfo(const Overlay& overlay) : Head("") {
    const JsonValue saved = overlay.GetValue(OVERLAY_KEY);
    if (saved.is_object()) {
        JsonRules::ReadInto(saved, *this);
    } else if (saved.is_string()) {
        // `OverlayParameters` writes the base record as its bare title, which arrives here as a
        // string. With neither form `Head` stays empty.
        JsonRules::ReadInto(saved, Head);
    }
}

CallPhoneInfo::CallPhoneInfo(QString left, QString right, QString background, bool isIncoming)
    : LeftActor(std::move(left)),
      RightActor(std::move(right)),
      Background(std::move(background)),
      IsIncoming(isIncoming) {
    SaveInPrefs(*this);
}

CallPhoneInfo::CallPhoneInfo(const Overlay& overlay) {
    Restore(*this, overlay);
}

TwitchInfo::TwitchInfo(QString actor, QString title, int views, int viewers, bool isSubscribed)
    : Actor(std::move(actor)), Title(std::move(title)), Views(views), Viewers(viewers), IsSubscribed(isSubscribed) {
    SaveInPrefs(*this);
}

TwitchInfo::TwitchInfo(const Overlay& overlay) {
    Restore(*this, overlay);
}

YoutubeInfo::YoutubeInfo(QString actor, QString channel, QString title, int likes, int dislikes, int views,
                         bool isSubscribed, int subscribers)
    : Actor(std::move(actor)),
      Channel(std::move(channel)),
      Title(std::move(title)),
      Likes(likes),
      Dislikes(dislikes),
      Views(views),
      IsSubscribed(isSubscribed),
      Subscribers(subscribers) {
    SaveInPrefs(*this);
}

YoutubeInfo::YoutubeInfo(const Overlay& overlay) {
    Restore(*this, overlay);
}

} // namespace Taleon

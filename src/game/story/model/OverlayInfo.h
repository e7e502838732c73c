#pragma once

#include "engine/state/StoryState.h"

namespace Taleon {

/// What the video player's overlay shows, and the base of the other overlays' records.
/// A record is kept in the story state under its `OVERLAY_KEY`, and the others also in the device's settings.
/// Made from an `Overlay`, it takes the state's copy, or the device's when the state has none.
struct OverlayInfo {
    static constexpr auto OVERLAY_KEY = "title";

    explicit OverlayInfo(QString title = "") : Head(std::move(title)) {}
    explicit OverlayInfo(const Overlay& overlay);

    QString Head;

    static constexpr auto FIELDS = Fields(FIELD(Head));
};

/// A video call.
struct CallPhoneInfo : OverlayInfo {
    static constexpr auto OVERLAY_KEY = "phoneInfo";

    CallPhoneInfo(QString left, QString right, QString background, bool isIncoming);
    explicit CallPhoneInfo(const Overlay& overlay);

    QString LeftActor;
    QString RightActor;
    QString Background;
    bool IsIncoming = false;

    static constexpr auto OWN_FIELDS =
        Fields(FIELD(LeftActor), FIELD(RightActor), FIELD(Background), FIELD(IsIncoming));
    static constexpr auto FIELDS = Fields(OWN_FIELDS, OverlayInfo::FIELDS);
};

/// A live stream.
struct TwitchInfo : OverlayInfo {
    static constexpr auto OVERLAY_KEY = "twitchInfo";

    TwitchInfo(QString actor, QString title, int views, int viewers, bool isSubscribed);
    explicit TwitchInfo(const Overlay& overlay);

    QString Actor;
    QString Title;
    int Views = 0;
    int Viewers = 0;
    bool IsSubscribed = false;

    static constexpr auto OWN_FIELDS =
        Fields(FIELD(Actor), FIELD(Title), FIELD(Views), FIELD(Viewers), FIELD(IsSubscribed));
    static constexpr auto FIELDS = Fields(OWN_FIELDS, OverlayInfo::FIELDS);
};

/// A video on a channel.
struct YoutubeInfo : OverlayInfo {
    static constexpr auto OVERLAY_KEY = "youtubeInfo";

    YoutubeInfo(QString actor, QString channel, QString title, int likes, int dislikes, int views, bool isSubscribed,
                int subscribers);
    explicit YoutubeInfo(const Overlay& overlay);

    QString Actor;
    QString Channel;
    QString Title;
    int Likes = 0;
    int Dislikes = 0;
    int Views = 0;
    bool IsSubscribed = false;
    int Subscribers = 0;

    static constexpr auto OWN_FIELDS = Fields(FIELD(Actor), FIELD(Channel), FIELD(Title), FIELD(Likes), FIELD(Dislikes),
                                              FIELD(Views), FIELD(IsSubscribed), FIELD(Subscribers));
    static constexpr auto FIELDS = Fields(OWN_FIELDS, OverlayInfo::FIELDS);
};

/// The parameters with which a record goes into `Overlay::Update`.
template <std::derived_from<OverlayInfo> Info>
OrderedMap<QString, JsonValue> OverlayParameters(const Info& info) {
    if constexpr (std::same_as<Info, OverlayInfo>) {
        return {{Info::OVERLAY_KEY, JsonRules::ToValue(info.Head)}};
    } else {
        return {{Info::OVERLAY_KEY, JsonRules::ToValue(info)}};
    }
}

} // namespace Taleon

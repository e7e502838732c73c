#pragma once

#include "game/story/model/OverlayInfo.h"
#include "ui/Controller.h"

namespace Taleon {

class AssetManager;
class StoryContext;

/// A post with a photo. The story's next step removes it.
class InstagramPanel final : public Component {
public:
    static void Describe(Describer<InstagramPanel>& d);
    /// `actor` is a display name.
    Task<> Init(QString actor, QString photo, QString text, int likes);

private:
    Ref<AssetManager> _assetManager;
    Ref<Image> _photo;
    Ref<UILabel> _likes;
    Ref<UILabel> _text;
};

/// What a channel's page and a stream share: an avatar, a name, a title, views and the subscribe state.
class BaseVideoChannel : public Component {
public:
    static void Describe(Describer<BaseVideoChannel>& d);

    /// Truncated: 1,500 is "1K".
    static QString GetPeopleCount(int value);

protected:
    /// These put a count into the template's property of that name; none, for a count below 1.
    void ShowCount(const char* property, int value) const;
    void ShowChannel(const QString& actor, const QString& name, const QString& title, int views) const;
    void UpdateSubscribeText(bool subscribed, int subscribers) const;

private:
    Ref<StoryContext> _storyContext;
    Ref<IL10nService> _translator;
    Ref<Image> _avatar;
    Ref<UILabel> _channelText;
    Ref<UILabel> _titleText;
    Ref<UILabel> _subscribeText;
};

class YoutubePanel final : public BaseVideoChannel {
public:
    static void Describe(Describer<YoutubePanel>& d);
    void Init(const YoutubeInfo& info);
};

class TwitchPanel final : public BaseVideoChannel {
public:
    static void Describe(Describer<TwitchPanel>& d);
    void Init(const TwitchInfo& info, const QString& twitchName);
};

/// A camera's viewfinder with a running clock.
class VideoRecPanel final : public Component {
public:
    static void Describe(Describer<VideoRecPanel>& d);
    void Init();

private:
    Ref<UILabel> _timeText;
    int _time = 0;
};

class VideoPlayerPanel final : public Component {
public:
    static void Describe(Describer<VideoPlayerPanel>& d);
    void Init(const QString& title) { _titleText->RenderText(title); }

private:
    Ref<UILabel> _titleText;
};

} // namespace Taleon

/*
 * Fills the social and video overlays from the values passed to their Init methods. The channel
 * page and the stream share BaseVideoChannel, whose helpers write texts to labels and counts to
 * template properties. The other panels stand alone; the viewfinder is the one that keeps changing
 * after Init, through a repeating timer.
 */
#include "game/story/overlays/SocialPanels.h"

#include "core/util/TimeUtils.h"
#include "game/story/context/StoryCharacterService.h"
#include "game/story/context/StoryContext.h"
#include "game/story/scene/AvatarPicture.h"
#include "resources/AssetManager.h"

namespace Taleon {

void InstagramPanel::Describe(Describer<InstagramPanel>& d) {
    d.Template("UI/Panel/Stage/pfInstagramPanel@embededsync");
    d.Inject(&InstagramPanel::_assetManager);
    d.Bind("Photo", &InstagramPanel::_photo);
    d.Bind("Likes", &InstagramPanel::_likes);
    d.Bind("Text", &InstagramPanel::_text);
    d.Created(&InstagramPanel::Init);
}

Task<> InstagramPanel::Init(QString actor, QString photo, QString text, int likes) {
    // With the Unicode option `\w` also matches letters outside ASCII, so a hashtag in Cyrillic is
    // coloured whole.
    static const QRegularExpression HASHTAG(R"(#(\w+))", QRegularExpression::UseUnicodePropertiesOption);
    // Only `text` is searched for hashtags, so a "#" in the actor's name stays plain. "#sea today"
    // becomes a coloured "#sea" followed by " today".
    _text->RenderText("<b>" + actor + "</b> " + text.replace(HASHTAG, R"(<color=#6343A5>#\1</color>)"));
    _likes->SetText(QString::number(likes));
    // The text and the likes are set before this wait, so they don't depend on how long the photo
    // takes.
    _photo->SetSprite(co_await _assetManager->GetSprite(photo));
}

void BaseVideoChannel::Describe(Describer<BaseVideoChannel>& d) {
    using Self = BaseVideoChannel;
    d.Inject(&Self::_storyContext, &Self::_translator);
    d.Bind("AvatarContainer", &Self::_avatar);
    d.Bind("ChannelText", &Self::_channelText);
    d.Bind("TitleText", &Self::_titleText);
    d.Bind("SubscribeText", &Self::_subscribeText);
}

QString BaseVideoChannel::GetPeopleCount(int value) {
    constexpr int THOUSAND = 1000;
    constexpr int MILLION = 1000000;
    // Integer division drops the rest: 999,999 gives "999K" and 1,999,999 gives "1M". Below 1,000
    // the number is shown as it is.
    return value >= MILLION    ? QString::number(value / MILLION) + "M"
           : value >= THOUSAND ? QString::number(value / THOUSAND) + "K"
                               : QString::number(value);
}

void BaseVideoChannel::ShowCount(const char* property, int value) const {
    Owner()->View().Write(property, value > 0 ? GetPeopleCount(value) : "");
}

void BaseVideoChannel::ShowChannel(const QString& actor, const QString& name, const QString& title, int views) const {
    // Not awaited, so the name, title and views are filled in without waiting for the picture.
    ShowAvatarPicture(_storyContext->CharacterService(), actor, _avatar);
    _channelText->RenderText(name);
    _titleText->RenderText(title);
    ShowCount("views", views);
}

void BaseVideoChannel::UpdateSubscribeText(bool subscribed, int subscribers) const {
    const QString count = subscribers > 0 ? GetPeopleCount(subscribers) : "";
    // Without a count the message can be left with a space at its edge, which trimmed() removes.
    _subscribeText->RenderText(
        _translator->Message(subscribed ? "#subscribed" : "#notSubscribed", {{"count", count}}).trimmed());
    Owner()->View().Write("subscribed", subscribed);
}

void YoutubePanel::Describe(Describer<YoutubePanel>& d) {
    d.Template("UI/Panel/Stage/pfYoutubePanel@embededsync");
    // Brings in the shared injections and bindings, which ShowChannel and UpdateSubscribeText need
    // when Init runs.
    d.Base<BaseVideoChannel>();
    d.Created(&YoutubePanel::Init);
}

void YoutubePanel::Init(const YoutubeInfo& info) {
    ShowChannel(info.Actor, info.Channel, info.Title, info.Views);
    ShowCount("likes", info.Likes);
    ShowCount("dislikes", info.Dislikes);
    UpdateSubscribeText(info.IsSubscribed, info.Subscribers);
}

void TwitchPanel::Describe(Describer<TwitchPanel>& d) {
    d.Template("UI/Panel/Stage/pfTwitchPanel@embededsync");
    d.Base<BaseVideoChannel>();
    d.Created(&TwitchPanel::Init);
}

void TwitchPanel::Init(const TwitchInfo& info, const QString& twitchName) {
    ShowChannel(info.Actor, twitchName, info.Title, info.Views);
    ShowCount("viewers", info.Viewers);
    // Zero subscribers means that the label carries no number.
    UpdateSubscribeText(info.IsSubscribed, 0);
}

void VideoRecPanel::Describe(Describer<VideoRecPanel>& d) {
    d.Template("UI/Panel/Stage/pfVideoRecPanel@embededsync");
    d.Bind("TimeText", &VideoRecPanel::_timeText);
    d.Created(&VideoRecPanel::Init);
}

void VideoRecPanel::Init() {
    constexpr float REPEAT_TIME = 1;
    constexpr int START_TIME_LIMIT = 1000;
    // The clock starts at a random value from 0 to 999, as if the recording had been running for a
    // while.
    _time = QRandomGenerator::global()->bounded(START_TIME_LIMIT);
    // The first tick comes without delay and shows the start value itself, since `_time` is raised
    // after it is read: 754, then 755 a second later.
    Timer::Repeat(this, 0, REPEAT_TIME, [this] { _timeText->SetText(TimeUtils::ConvertToTimerFormat(_time++)); });
}

void VideoPlayerPanel::Describe(Describer<VideoPlayerPanel>& d) {
    d.Template("UI/Panel/Stage/pfVideoPlayerPanel@embededsync");
    d.Bind("TitleText", &VideoPlayerPanel::_titleText);
    d.Created(&VideoPlayerPanel::Init);
}

} // namespace Taleon

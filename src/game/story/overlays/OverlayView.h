#pragma once

#include "engine/model/SmsModel.h"
#include "game/story/model/OverlayInfo.h"
#include "ui/UIService.h"

namespace Taleon {

class PhoneActorBubblePanel;
class StoryContext;
class StoryController;
class StoryEngine;
class StoryView;

/// Owns a chapter's chat, call and social overlays. An opening holds the taps, and with `canNext` moves the story on
/// once its panel is there. Opening an overlay that is open replaces it.
class OverlayView final : public Component {
public:
    static void Describe(Describer<OverlayView>& d);

    void Initialize(const Ref<StoryView>& storyView, const Ref<StoryController>& storyController,
                    Ref<StoryEngine> engine, Ref<SceneObject> phoneContainer, Ref<SceneObject> actorsContainer);
    /// Brings back the overlay that the state holds, without moving the story on.
    Task<> InitOverlay();
    /// Complete when the bubbles have gone, and with them the chat and the post.
    Task<> HideOverlayBubbles() const;
    /// Removes the chat and the post, and brings the bar back.
    void DestroyStepPanels();

    bool IsSmsVisible() const { return bool(_smsPanel); }
    Task<> CreateSmsPanel(QString title);
    void CreateSms(SmsModel sms) const;
    void CloseSmsPanel() const;

    bool IsCallPhoneVisible() const { return bool(_callPhonePanel); }
    Task<> CreateCallPhonePanel(CallPhoneInfo info, bool canNext = true);
    Task<> CloseCallPhonePanel();
    Task<> ShowCallPhonePanel();
    Task<> HideCallPhonePanel() const;
    Task<> ChangeCallPhoneActorText(QString text, QString emotion, bool isThinking);
    void HideCallPhoneActorBubble();

    /// The post waits for a tap.
    Task<> CreateInstagramPanel(QString actor, QString photo, QString text, int likes);
    Task<> CreateYoutubePanel(const YoutubeInfo& info, bool canNext);
    Task<> CreateTwitchPanel(const TwitchInfo& info, bool canNext);
    Task<> CreateVideoRecPanel(bool canNext);
    Task<> CreateVideoPlayerPanel(const QString& title, bool canNext);
    void CloseYoutube() { Close(_youtubePanel); }
    void CloseTwitch() { Close(_twitchPanel); }
    void CloseVideoRecPanel() { Close(_videoRecPanel); }
    void CloseVideoPlayerPanel() { Close(_videoPlayerPanel); }

private:
    using Slot = Ref<Component> OverlayView::*;

    static void Close(Ref<Component>& panel);
    /// A panel that cannot be built is logged and left out, so that the story goes on.
    Task<> Open(Slot slot, UiModel model, Ref<SceneObject> container);
    Task<> OpenFrame(Slot slot, UiModel model, bool canNext);
    void Release(bool canNext) const;
    void HideTopPanel() const;

    Ref<UIService> _uiService;
    Ref<StoryContext> _storyContext;
    WeakRef<StoryView> _storyView;
    WeakRef<StoryController> _storyController;
    Ref<StoryEngine> _engine;
    Ref<SceneObject> _phoneContainer;
    Ref<SceneObject> _actorsContainer;
    Ref<Component> _smsPanel;
    Ref<Component> _callPhonePanel;
    Ref<Component> _instagramPanel;
    Ref<Component> _youtubePanel;
    Ref<Component> _twitchPanel;
    Ref<Component> _videoRecPanel;
    Ref<Component> _videoPlayerPanel;
    Ref<PhoneActorBubblePanel> _callPhoneActorPanel;
};

} // namespace Taleon

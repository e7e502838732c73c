/*
 * Opens, replaces and closes the overlays that lie over the story, with a slot for each kind. A
 * panel is opened through `Open`, which bars taps, clears the bubbles, closes the old panel in the
 * slot and creates the new one; `Release` then allows taps and, if asked, moves the engine on.
 * `InitOverlay` uses the same path to bring back the overlay from the saved state, without moving
 * the engine. `Initialize` has to come first, since the other methods use the story view,
 * controller and engine unchecked.
 */
#include "game/story/overlays/OverlayView.h"

#include "core/logging/LoggerFactory.h"
#include "engine/StoryEngine.h"
#include "engine/method/InstructionType.h"
#include "engine/state/StoredKeys.h"
#include "game/story/bubbles/BubbleMetrics.h"
#include "game/story/context/StoryCharacterService.h"
#include "game/story/context/StoryContext.h"
#include "game/story/context/StoryStateService.h"
#include "game/story/overlays/CallPhonePanel.h"
#include "game/story/overlays/PhoneActorBubblePanel.h"
#include "game/story/overlays/SmsPhonePanel.h"
#include "game/story/overlays/SocialPanels.h"
#include "game/story/player/StoryController.h"
#include "game/story/scene/StoryView.h"
#include "game/story/screen/StoryTopPanel.h"

namespace Taleon {

namespace {

constexpr float HIDE_BUBBLES_DURATION = 0.8F;
constexpr float BUBBLE_DEFAULT_POS_Y = 500;

const auto LOG = LoggerFactory::GetLogger("OverlayView");

} // namespace

void OverlayView::Describe(Describer<OverlayView>& d) {
    d.Template("UI/pfOverlayView@embededsync");
    d.Inject(&OverlayView::_uiService, &OverlayView::_storyContext);
}

void OverlayView::Initialize(const Ref<StoryView>& storyView, const Ref<StoryController>& storyController,
                             Ref<StoryEngine> engine, Ref<SceneObject> phoneContainer,
                             Ref<SceneObject> actorsContainer) {
    _storyView = storyView;
    _storyController = storyController;
    _engine = std::move(engine);
    _phoneContainer = std::move(phoneContainer);
    _actorsContainer = std::move(actorsContainer);
}

Task<> OverlayView::InitOverlay() {
    using namespace InstructionType;
    const Ref<Overlay> saved = _storyContext->StoryStateService()->State()->Overlay;
    // Without a saved overlay the name is empty, matches none of the kinds below and ends in a
    // finished task.
    const QString name = saved ? saved->Name : QString();
    if (name == CALL_PHONE) {
        // False, because the overlay is only drawn again: moving the engine on here would skip a
        // step of the resumed story.
        return CreateCallPhonePanel(CallPhoneInfo(*saved), false);
    }
    if (name == YOUTUBE) {
        return CreateYoutubePanel(YoutubeInfo(*saved), false);
    }
    if (name == TWITCH) {
        return CreateTwitchPanel(TwitchInfo(*saved), false);
    }
    if (name == VIDEO_PLAYER) {
        return CreateVideoPlayerPanel(OverlayInfo(*saved).Head, false);
    }
    return name == VIDEO_REC ? CreateVideoRecPanel(false) : Task<>();
}

Task<> OverlayView::HideOverlayBubbles() const {
    // Asked before the panels are destroyed, as the answer decides on the wait. Without a bubble
    // there is nothing to fade and the task is finished at once.
    const bool hadBubble = _storyView->HasActiveBubble();
    _storyView->DestroyPanels(true);
    return hadBubble ? Delay(HIDE_BUBBLES_DURATION, Owner()->DestroyToken()) : Task<>();
}

void OverlayView::DestroyStepPanels() {
    // The sms and photo panels are the ones that hide the top bar. The slots are tested before
    // they are closed, because closing empties them.
    if (const auto bar = _storyView->StoryTopPanel(); bar && (_smsPanel || _instagramPanel)) {
        bar->Show();
    }
    Close(_smsPanel);
    Close(_instagramPanel);
}

void OverlayView::HideTopPanel() const {
    if (const auto bar = _storyView->StoryTopPanel()) {
        bar->Hide();
    }
}

void OverlayView::Close(Ref<Component>& panel) {
    // The slot is emptied before the panel is destroyed, so it does not keep pointing at a dead
    // panel.
    StoryView::DestroyPanel(std::exchange(panel, nullptr));
}

// The slot is a pointer to the member, so one routine can empty it and fill it again after the
// waits.
Task<> OverlayView::Open(Slot slot, UiModel model, Ref<SceneObject> container) {
    // Taps stay barred until the caller reaches `Release`; a new caller of `Open` has to do the
    // same.
    _storyController->CanTap = false;
    co_await HideOverlayBubbles();
    Close(this->*slot);
    try {
        // On a failure the slot stays null, as it was emptied above, and the story goes on without
        // the panel. Callers therefore test the slot before they rely on it.
        this->*slot = co_await _uiService->CreateAsync(model.Container(container));
    } catch (const Exception& failure) {
        if (!IsDestroyed()) {
            LOG->Error("An overlay cannot be shown", failure);
        }
    }
    // Ends the callers too when this view is gone, so that they do not release taps or move the
    // engine for a destroyed scene.
    DestroyToken().ThrowIfCancellationRequested();
}

Task<> OverlayView::OpenFrame(Slot slot, UiModel model, bool canNext) {
    co_await Open(slot, std::move(model), Owner());
    Release(canNext);
}

void OverlayView::Release(bool canNext) const {
    // Taps are released before the engine moves, so a bar that the next step sets is not lifted
    // again.
    _storyController->ReleaseTaps();
    if (canNext) {
        _engine->Next();
    }
}

Task<> OverlayView::CreateSmsPanel(QString title) {
    co_await Open(&OverlayView::_smsPanel, UiModel::Create<SmsPhonePanel>(title), _phoneContainer);
    // If the panel could not be made, the top bar stays. The engine moves on in either case.
    if (_smsPanel) {
        HideTopPanel();
    }
    Release(true);
}

void OverlayView::CreateSms(SmsModel sms) const {
    sms.Text = _storyView->ReplaceActorsName(sms.Text);
    // Needs a panel that `CreateSmsPanel` has opened.
    _smsPanel.As<SmsPhonePanel>()->CreateSms(std::move(sms));
}

void OverlayView::CloseSmsPanel() const {
    _storyView->DestroyPanels(true);
}

Task<> OverlayView::CreateCallPhonePanel(CallPhoneInfo info, bool canNext) {
    co_await Open(&OverlayView::_callPhonePanel, UiModel::Create<CallPhonePanel>(info, _storyView.Lock()),
                  _phoneContainer);
    // Holds taps and the engine for the 3.45 seconds in which the card rings and the screen
    // splits, also when a saved call is restored.
    co_await Delay(CallPhonePanel::OPENING_DURATION, DestroyToken());
    Release(canNext);
}

Task<> OverlayView::CloseCallPhonePanel() {
    _storyView->HideBubbles();
    if (_callPhonePanel) {
        co_await _callPhonePanel.As<CallPhonePanel>()->CloseCallphone();
        // The panel destroys itself after its closing animation, so the slot is just emptied here.
        _callPhonePanel = nullptr;
    }
}

Task<> OverlayView::ShowCallPhonePanel() {
    _storyView->HideBubbles();
    return _callPhonePanel ? _callPhonePanel.As<CallPhonePanel>()->ShowCallphone() : Task<>();
}

Task<> OverlayView::HideCallPhonePanel() const {
    return _callPhonePanel ? _callPhonePanel.As<CallPhonePanel>()->HideCallphone() : Task<>();
}

Task<> OverlayView::ChangeCallPhoneActorText(QString text, QString emotion, bool isThinking) {
    const auto call = _callPhonePanel.As<CallPhonePanel>();
    const QString actor = _storyView->CurrentActor();
    // Both answers are taken before the flag is reset and a new bubble is stored. The first line
    // of a call gives false and true: a new bubble without a pause. A further line by the same
    // actor gives false twice and reuses the bubble. A change of speaker gives true twice: a new
    // bubble after a pause.
    const bool replaces = _callPhoneActorPanel && _storyView->CanChangeActor();
    const bool isActorChanged = replaces || !_callPhoneActorPanel;
    // The permission is used up by this line; otherwise the next one would build its bubble anew.
    _storyView->SetCanChangeActor(false);
    if (isActorChanged) {
        _storyView->DestroyPanels(true);
        const auto bubble = co_await _uiService->CreateAsync<PhoneActorBubblePanel>(
            call->BubbleContainer(), Bind(&*_storyView.Lock(), &StoryView::UpdateTapProperty),
            call->IsLeftActor(actor));
        const auto speaker = StoredKeys::Get(_storyContext->StoryStateService()->State()->Characters, actor);
        // An actor without a record in the state gets no shift of its own.
        BubbleMetrics::ShiftBallonPos(bubble->Owner(), speaker ? speaker->BallonPosY : 0, _actorsContainer);
        // Follows the shift, since it starts from the position that this left: a bubble at height
        // 620 ends at 120.
        bubble->Owner()->SetAnchoredPosition(bubble->Owner()->AnchoredPosition() - Vector2(0, BUBBLE_DEFAULT_POS_Y));
        _callPhoneActorPanel = bubble;
    }
    // The pause comes before the emotion and the text, so both change together for the new
    // speaker.
    if (replaces) {
        co_await Delay(StoryView::CHANGE_ACTOR_DELAY, DestroyToken());
    }
    // An empty emotion leaves the face as it is.
    if (!emotion.isEmpty()) {
        call->ChangeEmotion(actor, EmotionTypeUtils::ValueOf(emotion));
    }
    _callPhoneActorPanel->ChangeActor(text, _storyContext->CharacterService()->GetActorName(actor), isActorChanged,
                                      isThinking);
}

void OverlayView::HideCallPhoneActorBubble() {
    // With the slot emptied, the next line counts as the first again and gets a new bubble without
    // the pause.
    if (const auto bubble = std::exchange(_callPhoneActorPanel, nullptr)) {
        bubble->HideAll();
    }
}

Task<> OverlayView::CreateInstagramPanel(QString actor, QString photo, QString text, int likes) {
    const QString name = _storyContext->CharacterService()->GetActorName(actor);
    // False keeps the engine on this step once the photo is open, while taps are allowed again.
    co_await OpenFrame(&OverlayView::_instagramPanel, UiModel::Create<InstagramPanel>(name, photo, text, likes), false);
    if (_instagramPanel) {
        // `DestroyStepPanels` brings the bar back when it closes the photo.
        HideTopPanel();
    }
}

Task<> OverlayView::CreateYoutubePanel(const YoutubeInfo& info, bool canNext) {
    // `Open` closes just the panel in the slot it is given, so a frame of another kind is not
    // removed by this.
    return OpenFrame(&OverlayView::_youtubePanel, UiModel::Create<YoutubePanel>(info), canNext);
}

Task<> OverlayView::CreateTwitchPanel(const TwitchInfo& info, bool canNext) {
    // The name is looked up at each opening, also for a restored stream, because the record holds
    // the actor and not the name to show.
    const QString name = _storyContext->CharacterService()->GetActorName(info.Actor);
    return OpenFrame(&OverlayView::_twitchPanel, UiModel::Create<TwitchPanel>(info, name), canNext);
}

Task<> OverlayView::CreateVideoRecPanel(bool canNext) {
    return OpenFrame(&OverlayView::_videoRecPanel, UiModel::Create<VideoRecPanel>(), canNext);
}

Task<> OverlayView::CreateVideoPlayerPanel(const QString& title, bool canNext) {
    return OpenFrame(&OverlayView::_videoPlayerPanel, UiModel::Create<VideoPlayerPanel>(title), canNext);
}

} // namespace Taleon
